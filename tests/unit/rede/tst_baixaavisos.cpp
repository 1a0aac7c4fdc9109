// Download dos avisos e endereço público contra um servidor de loopback.
#include "avisos.h"
#include "baixaavisos.h"
#include "respondedorhttp.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

// Roda a chamada bloqueante numa linha à parte enquanto o laço de eventos
// do teste atende o servidor.
template <class F>
auto foraDaLinha(F f)
{
    auto futuro = std::async(std::launch::async, f);
    while (futuro.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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
    EXPECT_FALSE(motivo.isEmpty());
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
    // Outros algarismos e pontos ficam, juntos e na ordem.
    EXPECT_EQ(rede::filtrarEndereco("v1.2 ip 10.0.0.1"), T("1.210.0.0.1"));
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

}  // namespace
