// Download dos avisos e endereço público contra um servidor de loopback.
#include "app/avisos.h"
#include "app/baixaavisos.h"
#include "respondedorftp.h"
#include "respondedorhttp.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

// Roda a chamada bloqueante numa linha à parte enquanto o laço de eventos
// do teste atende o servidor, por no máximo 30 s; depois o servidor fica
// calado e a chamada acaba pelo próprio tempo limite.
template <class F>
auto foraDaLinha(F f)
{
    auto futuro = std::async(std::launch::async, f);
    QElapsedTimer t;
    t.start();
    while (futuro.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        if (t.elapsed() > 30000) {
            ADD_FAILURE() << "a chamada de rede passou de 30 s";
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return futuro.get();
}

QByteArray jpeg()
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG");
    return b;
}

QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// Cada falha deixa o aviso anterior como estava; o que chega é conferido.
TEST(BaixaAvisos, DownloadEFalhasGuardamOAnterior)
{
    RespondedorHttp http;
    const QByteArray figura = jpeg();
    http.respostas.insert("/boa.jpg", {200, figura, false});
    http.respostas.insert("/lixo.jpg", {200, QByteArray("<html>erro</html>"), false});
    http.respostas.insert("/grande.jpg", {200, figura + QByteArray(4096, 'x'), false});
    http.respostas.insert("/muda.jpg", {200, QByteArray(), true});

    struct Caso {
        const char *caminho;
        const char *motivo;  // vazio: baixou
    };
    const Caso casos[] = {
        {"boa.jpg", ""},
        {"falta.jpg", "arquivo não encontrado no servidor"},
        {"lixo.jpg", "o arquivo recebido não é uma figura"},
        {"grande.jpg", "arquivo maior que o limite de 2048 bytes"},
        {"muda.jpg", "tempo esgotado"},
    };
    QTemporaryDir d;
    for (const Caso &c : casos) {
        const QString destino = d.filePath(T("1.jpg"));
        QFile::remove(destino);
        {
            QFile anterior(destino);
            ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
            anterior.write("anterior");
        }
        rede::Baixa b;
        b.limite = 2048;
        b.figura = true;
        b.tempoArquivoMs = 1500;
        b.protocolos = "http";
        const QUrl url(http.endereco(T(c.caminho)));
        const QString motivo = foraDaLinha([&] { return rede::baixarArquivo(url, destino, b); });
        EXPECT_EQ(motivo, T(c.motivo)) << c.caminho;
        EXPECT_EQ(ler(destino), *c.motivo ? QByteArray("anterior") : figura) << c.caminho;
        // Nada de temporário esquecido na pasta.
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{T("1.jpg")}) << c.caminho;
    }
}

// Só FTP (e FTPS) no servidor de avisos: outro protocolo nem conecta.
TEST(BaixaAvisos, ProtocoloForaDoFtpRecusado)
{
    RespondedorHttp http;
    http.respostas.insert("/boa.jpg", {200, jpeg(), false});
    QTemporaryDir d;
    rede::Baixa b;
    b.limite = 2048;
    const QUrl url(http.endereco(T("boa.jpg")));
    const QString motivo = foraDaLinha([&] { return rede::baixarArquivo(url, d.filePath(T("1.jpg")), b); });
    EXPECT_EQ(motivo, T("protocolo não aceito (só ftp:// ou ftps://)"));
    EXPECT_FALSE(QFile::exists(d.filePath(T("1.jpg"))));
    EXPECT_EQ(http.conexoes, 0);
}

TEST(BaixaAvisos, EnderecoPublico)
{
    RespondedorHttp http;
    http.respostas.insert("/ip", {200, QByteArray("<html><body>Current IP Address: 203.0.113.7</body></html>"), false});
    http.respostas.insert("/enorme", {200, QByteArray(rede::kMaxResposta + 10, '1'), false});
    http.respostas.insert("/mudo", {200, QByteArray(), true});
    struct Caso {
        const char *caminho;
        const char *esperado;
    };
    const Caso casos[] = {{"ip", "203.0.113.7"}, {"falta", "ERRO"}, {"enorme", "ERRO"}, {"mudo", "ERRO"}};
    for (const Caso &c : casos) {
        const QString servico = http.endereco(T(c.caminho));
        EXPECT_EQ(foraDaLinha([&] { return rede::ipPublico(servico, 1500); }), T(c.esperado)) << c.caminho;
    }
    EXPECT_EQ(rede::ipPublico(T("file:///etc/hostname")), T("ERRO"));
    // Tudo junto e cortado no prazo, mesmo sem nunca ficar em silêncio.
    EXPECT_EQ(http.abandonos, 0);
    // Outros algarismos e pontos ficam, juntos e na ordem.
    EXPECT_EQ(rede::filtrarEndereco("v1.2 ip 10.0.0.1"), T("1.210.0.0.1"));
}

// Um serviço que manda um byte a cada 50 ms nunca fica em silêncio: o prazo
// total corta o pedido, e o pedido de parada o corta antes disso.
TEST(BaixaAvisos, EnderecoPublicoGotejadoTemPrazoTotalEPara)
{
    RespondedorHttp http;
    http.respostas.insert("/goteja", {200, QByteArray(200, '1'), false, 50});  // 10 s inteiro
    EXPECT_EQ(foraDaLinha([&] { return rede::ipPublico(http.endereco(T("goteja")), 1500); }), T("ERRO"));
    QElapsedTimer t;
    t.start();
    while (http.abandonos < 1 && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(http.abandonos, 1);

    std::atomic_bool cancelar{false};
    auto futuro = std::async(std::launch::async, [&] { return rede::ipPublico(http.endereco(T("goteja")), 60000, &cancelar); });
    t.restart();
    const qint64 antes = http.gotejados;
    while (http.gotejados < antes + 3 && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    cancelar = true;
    while (futuro.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(futuro.get(), T("ERRO"));
    t.restart();
    while (http.abandonos < 2 && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(http.abandonos, 2);
}

TEST(BaixaAvisos, ConexaoPelosSitesDeTeste)
{
    RespondedorHttp http;
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const QString semNinguem = QStringLiteral("http://127.0.0.1:%1/").arg(fechado.serverPort());
    fechado.close();
    EXPECT_FALSE(foraDaLinha([&] { return rede::haConexao({semNinguem}, 1500); }));
    EXPECT_TRUE(foraDaLinha([&] { return rede::haConexao({semNinguem, http.endereco()}, 1500); }));
}

// Os sete avisos por FTP passivo: cada um tem seu nome local fixo; o que
// falta, não é figura ou passa do limite fica como estava, e os outros vêm.
TEST(BaixaAvisos, SeteAvisosPorFtp)
{
    RespondedorFtp ftp;
    const QByteArray figura = jpeg();
    ftp.arquivos.insert("httpdocs/1.jpg", figura);
    ftp.arquivos.insert("httpdocs/2.jpg", figura);
    ftp.arquivos.insert("httpdocs/3.jpg", QByteArray("nao e figura"));
    ftp.arquivos.insert("httpdocs/5.jpg", QByteArray(avisos::kMaxFigura + 1, 'x'));
    ftp.arquivos.insert("httpdocs/6.jpg", figura);
    ftp.arquivos.insert("httpdocs/textodemo.txt", QByteArray("Novidade da semana"));
    QTemporaryDir d;
    for (const char *n : {"3.jpg", "4.jpg", "5.jpg"}) {
        QFile f(d.filePath(T(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    rede::ConfigRede c;
    c.servidorAvisos = ftp.endereco();
    c.usuario = T("avisos");
    c.senha = T("segredo");
    const rede::Resultado r = foraDaLinha([&] { return rede::consultar(c, d.path()); });

    EXPECT_TRUE(r.conectado);
    for (const char *n : {"1.jpg", "2.jpg", "6.jpg"}) EXPECT_EQ(ler(d.filePath(T(n))), figura) << n;
    for (const char *n : {"3.jpg", "4.jpg", "5.jpg"}) EXPECT_EQ(ler(d.filePath(T(n))), QByteArray("anterior")) << n;
    EXPECT_EQ(ler(d.filePath(T("textodemo.txt"))), QByteArray("Novidade da semana"));
    ASSERT_EQ(r.falhas.size(), 3);
    EXPECT_TRUE(r.falhas[0].startsWith(T("O aviso 3.jpg não foi baixado"))) << r.falhas[0].toStdString();
    EXPECT_TRUE(r.falhas[1].startsWith(T("O aviso 4.jpg não foi baixado"))) << r.falhas[1].toStdString();
    EXPECT_TRUE(r.falhas[2].startsWith(T("O aviso 5.jpg não foi baixado"))) << r.falhas[2].toStdString();
    EXPECT_TRUE(ftp.comandos.contains("EPSV"));  // passivo
    EXPECT_FALSE(ftp.comandos.contains("PORT"));
    EXPECT_FALSE(ftp.comandos.contains("EPRT"));
}

// Conta recusada: uma só mensagem e nenhum arquivo tocado.
TEST(BaixaAvisos, ContaRecusadaParaNoPrimeiro)
{
    RespondedorFtp ftp;
    ftp.arquivos.insert("httpdocs/1.jpg", jpeg());
    QTemporaryDir d;
    rede::ConfigRede c;
    c.servidorAvisos = ftp.endereco();
    c.usuario = T("avisos");
    c.senha = T("errada");
    const rede::Resultado r = foraDaLinha([&] { return rede::consultar(c, d.path()); });
    EXPECT_EQ(r.falhas.size(), 1);
    EXPECT_TRUE(QDir(d.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
