// Painel de rede e avisos do fabricante na janela principal.
#include "app/avisos.h"
#include "caixascapturadas.h"
#include "data/configuracoes.h"
#include "app/painelrede.h"
#include "respondedorhttp.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

// Sockets abertos pelo processo agora (descritores que apontam para "socket:").
int socketsAbertos()
{
    int n = 0;
    const QDir fd(QStringLiteral("/proc/self/fd"));
    for (const QString &nome : fd.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char alvo[256] = {};
        const QByteArray caminho = fd.filePath(nome).toLocal8Bit();
        if (readlink(caminho.constData(), alvo, sizeof alvo - 1) > 0 && qstrncmp(alvo, "socket:", 7) == 0) ++n;
    }
    return n;
}

QByteArray figura(const char *formato)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, formato);
    return b;
}

class Painel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(avisos::pasta(d.path())));
        config = std::make_unique<dados::Configuracoes>(d.path());
        config->gravarPadroes();
    }
    void escrever(const QString &nome, const QByteArray &conteudo)
    {
        QFile f(QDir(avisos::pasta(d.path())).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    template <class W>
    W *campo(const char *nome)
    {
        auto *w = painel.findChild<W *>(QString::fromLatin1(nome));
        EXPECT_TRUE(w) << nome;
        return w;
    }
    bool temFigura(int n)
    {
        QLabel *l = campo<QLabel>(QStringLiteral("Image%1").arg(n).toLatin1().constData());
        return l && !l->pixmap().isNull();
    }
    // Até a consulta de rede terminar (ou 20 s).
    static void esperar(QSignalSpy &fim)
    {
        QElapsedTimer t;
        t.start();
        while (fim.isEmpty() && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QTemporaryDir d;
    std::unique_ptr<dados::Configuracoes> config;
    PainelRede painel;
    CaixasCapturadas caixas;
};

// Padrão de fábrica: nada configurado, nenhum socket aberto, o painel vem da
// própria máquina e dos avisos guardados.
TEST_F(Painel, SemConfiguracaoNenhumaConexaoEPainelPreenchido)
{
    const int antes = socketsAbertos();
    painel.preencher(d.path(), *config);
    EXPECT_EQ(socketsAbertos(), antes);

    EXPECT_TRUE(campo<QRadioButton>("Ed_2")->isChecked());
    EXPECT_FALSE(campo<QRadioButton>("Ed_1")->isChecked());
    EXPECT_EQ(campo<QLineEdit>("Ed_Tip")->text(), T("Não existe conexão"));
    EXPECT_EQ(campo<QLineEdit>("Ed_IpW")->text(), QString());
    // Endereço e nomes completos, em maiúsculas, mesmo além do limite de digitação.
    EXPECT_FALSE(rede::ipLocal().isEmpty());
    EXPECT_EQ(campo<QLineEdit>("Ed_Ip")->text(), rede::ipLocal().toUpper());
    EXPECT_EQ(campo<QLineEdit>("Ed_Maq")->text(), QSysInfo::machineHostName().toUpper());
    EXPECT_FALSE(rede::usuarioLogado().isEmpty());
    EXPECT_EQ(campo<QLineEdit>("Ed_Usu")->text(), rede::usuarioLogado().toUpper());
    for (const char *n : {"Ed_1", "Ed_2", "Ed_Tip", "Ed_Ip", "Ed_IpW", "Ed_Maq", "Ed_Usu", "Ed_Texto"})
        EXPECT_FALSE(painel.findChild<QWidget *>(T(n))->isEnabled()) << n;
    EXPECT_TRUE(caixas.vistas.isEmpty());
}

TEST_F(Painel, CampoNaoCortaTextoLongo)
{
    painel.preencher(d.path(), *config);
    QLineEdit *maq = campo<QLineEdit>("Ed_Maq");
    maq->setText(T("estacao-do-escritorio-central"));
    EXPECT_EQ(maq->text(), T("ESTACAO-DO-ESCRITORIO-CENTRAL"));
}

// Sem conexão valem as figuras guardadas e "Texto.txt"; figura estragada,
// grande demais ou faltando fica vazia, e o texto aparece como texto simples.
TEST_F(Painel, AvisosGuardadosConferidos)
{
    escrever(T("1.jpg"), figura("JPEG"));
    escrever(T("2.jpg"), QByteArray("isto nao e uma figura"));
    escrever(T("3.jpg"), figura("PNG"));  // formato pelo conteúdo
    escrever(T("4.jpg"), figura("JPEG") + QByteArray(avisos::kMaxFigura, '\0'));
    escrever(T("6.jpg"), figura("JPEG").left(20));  // cortada no meio
    escrever(T("Texto.txt"), QByteArray("<b>Promo\xc3\xa7\xc3\xa3o</b>\r\nSegunda linha\r\n"));
    escrever(T("textodemo.txt"), QByteArray("baixado"));
    painel.preencher(d.path(), *config);

    const bool esperado[] = {true, false, true, false, false, false};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(temFigura(i + 2), esperado[i]) << "Image" << i + 2;
    EXPECT_EQ(campo<QTextEdit>("Ed_Texto")->toPlainText(), T("<b>Promoção</b>\nSegunda linha"));
}

TEST_F(Painel, SemAvisosFicaTudoVazio)
{
    painel.preencher(d.path(), *config);
    for (int n = 2; n <= 7; ++n) EXPECT_FALSE(temFigura(n));
    EXPECT_TRUE(campo<QTextEdit>("Ed_Texto")->toPlainText().isEmpty());
}

TEST(Avisos, TextoEmWindows1252EGrandeDemais)
{
    QTemporaryDir d;
    const QString a = d.filePath(T("Texto.txt"));
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Promo\xe7\xe3o\n");
    f.close();
    EXPECT_EQ(avisos::lerTexto(a), T("Promoção"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(avisos::kMaxTexto + 1, 'a'));
    f.close();
    EXPECT_EQ(avisos::lerTexto(a), QString());
}

// O clique numa figura só abre http ou https; o resto é recusado com aviso.
TEST_F(Painel, CliqueAbreSoHttpOuHttps)
{
    struct Caso {
        const char *site;
        bool abre;
        bool avisa;
    };
    const Caso casos[] = {
        {"https://www.exemplo.com.br/avisos", true, false},
        {"HTTP://exemplo.com.br", true, false},
        {"", false, false},
        {"file:///etc/passwd", false, true},
        {"javascript:alert(1)", false, true},
        {"ftp://exemplo.com.br/", false, true},
        {"http://", false, true},
    };
    for (const Caso &c : casos) {
        config->definir(T("fabricante/site"), T(c.site));
        painel.preencher(d.path(), *config);
        caixas.vistas.clear();
        caixas.enderecos.clear();
        QTest::mouseClick(campo<QLabel>("Image5"), Qt::LeftButton);
        EXPECT_EQ(caixas.enderecos.size(), c.abre ? 1 : 0) << c.site;
        if (c.abre && !caixas.enderecos.isEmpty()) {
            EXPECT_EQ(caixas.enderecos[0].toString().toLower(), T(c.site).toLower()) << c.site;
        }
        EXPECT_EQ(caixas.vistas.size(), c.avisa ? 1 : 0) << c.site;
    }
}

// Configurado: o painel abre já com o que a máquina sabe e se completa
// quando a consulta, fora da linha da interface, termina.
TEST_F(Painel, ConfiguradoCompletaDepoisDaConsulta)
{
    RespondedorHttp http;
    http.respostas.insert("/ip", {200, QByteArray("Seu IP: 198.51.100.23\n"), false});
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const QString ftpFora = QStringLiteral("ftp://127.0.0.1:%1/").arg(fechado.serverPort());
    fechado.close();
    escrever(T("1.jpg"), figura("JPEG"));
    escrever(T("textodemo.txt"), QByteArray("Aviso baixado antes"));
    config->definir(T("rede/sites_teste"), http.endereco());
    config->definir(T("rede/servico_endereco"), http.endereco(T("ip")));
    config->definir(T("avisos/servidor"), ftpFora);

    QSignalSpy fim(&painel, &PainelRede::consultaTerminada);
    painel.preencher(d.path(), *config);
    EXPECT_TRUE(campo<QRadioButton>("Ed_2")->isChecked());  // nada esperou pela rede
    esperar(fim);
    ASSERT_EQ(fim.size(), 1);

    EXPECT_TRUE(campo<QRadioButton>("Ed_1")->isChecked());
    EXPECT_EQ(campo<QLineEdit>("Ed_IpW")->text(), T("198.51.100.23"));
    EXPECT_EQ(campo<QTextEdit>("Ed_Texto")->toPlainText(), T("Aviso baixado antes"));
    EXPECT_TRUE(temFigura(2));  // servidor de avisos fora do ar: fica o anterior
    ASSERT_EQ(caixas.vistas.size(), 1);
    EXPECT_TRUE(caixas.vistas[0].texto.startsWith(T("O aviso 1.jpg não foi baixado ("))) << caixas.vistas[0].texto.toStdString();
}

// O serviço de endereço goteja sem fim à vista: fechar o painel (a saída do
// programa) não espera por ele mais que um instante.
TEST_F(Painel, FecharNaoEsperaServicoQueGoteja)
{
    RespondedorHttp http;
    http.respostas.insert("/ip", {200, QByteArray(400, '1'), false, 50});  // 20 s inteiro
    config->definir(T("rede/servico_endereco"), http.endereco(T("ip")));
    auto outro = std::make_unique<PainelRede>();
    outro->preencher(d.path(), *config);
    QElapsedTimer t;
    t.start();
    while (http.gotejados < 3 && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_GE(http.gotejados, 3);
    t.restart();
    outro.reset();
    // O servidor roda nesta linha e para enquanto o destrutor espera: sem a
    // parada, só o tempo de silêncio da consulta (10 s) a terminaria.
    EXPECT_LT(t.elapsed(), 2000);
    t.restart();
    while (http.abandonos < 1 && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(http.abandonos, 1);
}

// Nenhum dos sites de teste responde: fica o caminho sem conexão.
TEST_F(Painel, ConfiguradoSemConexao)
{
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    config->definir(T("rede/sites_teste"), QStringLiteral("http://127.0.0.1:%1/").arg(fechado.serverPort()));
    fechado.close();
    escrever(T("Texto.txt"), QByteArray("local"));
    QSignalSpy fim(&painel, &PainelRede::consultaTerminada);
    painel.preencher(d.path(), *config);
    esperar(fim);
    ASSERT_EQ(fim.size(), 1);
    EXPECT_TRUE(campo<QRadioButton>("Ed_2")->isChecked());
    EXPECT_EQ(campo<QLineEdit>("Ed_Tip")->text(), T("Não existe conexão"));
    EXPECT_EQ(campo<QTextEdit>("Ed_Texto")->toPlainText(), T("local"));
    EXPECT_TRUE(caixas.vistas.isEmpty());
}

}  // namespace
