/*
 * These tests check that a write through gravarArquivo, the text and HTML engines or gerarPdf
 * either leaves a complete file or leaves the target folder as it was, and reports the system's
 * reason and the path in an ErroSaida or an error box. Two kinds of failure are set up. One is the
 * "cheio" symlink to /dev/full, made in SetUp, which refuses every byte. The other is
 * LimiteDeArquivo, which lowers the process file-size limit for one scope so the disk seems to
 * fill partway through. After each case the test lists the alvos folder, so any leftover temporary
 * or partial file makes it fail.
 */
#include "fixturasaida.h"

#include "output/arquivosaida.h"
#include "output/canal.h"
#include "output/impdeskjet.h"
#include "output/imphtml.h"
#include "output/impmatricial.h"

#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

using namespace saida;

namespace {

// Disco que enche no meio da gravação sem precisar de root: um limite de
// tamanho de arquivo para o processo (o sinal SIGXFSZ vira o erro EFBIG).
class LimiteDeArquivo {
public:
    // Only the soft limit (rlim_cur) changes and the hard limit stays, so the destructor can
    // restore it without privileges. SIGXFSZ is ignored so that going past the limit makes write()
    // fail with EFBIG instead of ending the test process.
    explicit LimiteDeArquivo(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_antes);
        m_sinal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_antes;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    // Restores the saved limit and signal handler. Callers keep this object inside an inner block,
    // so the limit ends before the folder is listed and files are read back.
    ~LimiteDeArquivo()
    {
        setrlimit(RLIMIT_FSIZE, &m_antes);
        std::signal(SIGXFSZ, m_sinal);
    }

private:
    // The limits in force before the constructor changed them. They are copied as a whole, so the
    // hard limit is put back unchanged.
    rlimit m_antes{};
    void (*m_sinal)(int) = nullptr;
};

// Lists every entry, including hidden and system ones, sorted by name. A dot-named temporary left
// by a failed write then shows up in the exact-list comparisons.
QStringList conteudoDaPasta(const QString &p)
{
    return QDir(p).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class Saida : public FixturaSaida {
protected:
    void SetUp() override
    {
        FixturaSaida::SetUp();
        alvos = pasta.filePath(QStringLiteral("alvos"));
        QDir().mkpath(alvos);
        cheio = QDir(alvos).filePath(QStringLiteral("cheio"));
        // "cheio" points at /dev/full, which fails every write with "no space". Every folder
        // listing in these tests therefore expects "cheio" to be present.
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), cheio));
    }
    // Gives a file the known content "anterior", so a failed write over it can be shown to have
    // left the old bytes in place.
    void escreverAnterior(const QString &caminho)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    QString alvos, cheio;
    Caixas caixas;
};

TEST_F(Saida, GravacaoCompletaTrocaOArquivoSemDeixarTemporario)
{
    const QString arq = QDir(alvos).filePath(QStringLiteral("rel.txt"));
    escreverAnterior(arq);
    const QByteArray conteudo(300000, 'z');
    gravarArquivo(arq, conteudo);
    EXPECT_EQ(lerArquivo(arq), conteudo);
    // Only the original two names remain. The replacement must not leave a temporary or backup
    // beside rel.txt.
    EXPECT_EQ(conteudoDaPasta(alvos), QStringList({QStringLiteral("cheio"), QStringLiteral("rel.txt")}));

    // Um atalho para um arquivo comum continua atalho; muda o arquivo apontado.
    const QString atalho = QDir(alvos).filePath(QStringLiteral("atalho.txt"));
    // Writing through a symlink must update the file it points to and keep the link as a link.
    ASSERT_TRUE(QFile::link(arq, atalho));
    gravarArquivo(atalho, "novo");
    EXPECT_TRUE(QFileInfo(atalho).isSymLink());
    EXPECT_EQ(lerArquivo(arq), QByteArray("novo"));
}

// Cada falha é avisada com o motivo do sistema, o arquivo anterior fica
// como estava e nenhum pedaço ou temporário sobra na pasta.
TEST_F(Saida, FalhaDeGravacaoNaoDeixaArquivoPelaMetade)
{
    const QString arquivoComum = QDir(alvos).filePath(QStringLiteral("comum"));
    escreverAnterior(arquivoComum);
    // limite is the RLIMIT_FSIZE value in bytes, and 0 means no limit is applied. The 4096-byte
    // limits are far below the 100000 bytes written, so the failure happens in the middle of the
    // write.
    const struct {
        const char *nome;
        QString caminho;
        rlim_t limite;  // 0: sem limite
        const char *motivo;
    } casos[] = {
        {"atalho para /dev/full", cheio, 0, "não há espaço livre no disco"},
        {"disco enche no meio", QDir(alvos).filePath(QStringLiteral("grande.txt")), 4096, "grande demais"},
        {"disco enche sobre arquivo que existe", arquivoComum, 4096, "grande demais"},
        {"pasta que não existe", QDir(alvos).filePath(QStringLiteral("nada/rel.txt")), 0, "a pasta não existe"},
        {"caminho passa por um arquivo", QDir(arquivoComum).filePath(QStringLiteral("x")), 0, "não é uma pasta"},
        {"caminho é uma pasta", alvos, 0, "o caminho é uma pasta"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QString mensagem;
        {
            // The limit is created only for the disk-full cases and lasts only for this block, so
            // the checks below run without it.
            std::unique_ptr<LimiteDeArquivo> limite;
            if (c.limite) limite = std::make_unique<LimiteDeArquivo>(c.limite);
            try {
                gravarArquivo(c.caminho, QByteArray(100000, 'y'));
            } catch (const ErroSaida &e) {
                mensagem = e.mensagem();
            }
        }
        EXPECT_TRUE(mensagem.contains(U(c.motivo))) << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(c.caminho)) << mensagem.toStdString();
        // After every case the folder must hold only "cheio" and "comum". Neither grande.txt nor a
        // half-written temporary may remain.
        EXPECT_EQ(conteudoDaPasta(alvos), QStringList({QStringLiteral("cheio"), QStringLiteral("comum")}));
        EXPECT_EQ(lerArquivo(arquivoComum), QByteArray("anterior"));
    }
}

// Pelos motores: erro em português com o motivo, nunca o aviso de sucesso,
// e nada de arquivo no destino.
TEST_F(Saida, MotoresAvisamErroEmVezDeSucesso)
{
    const struct {
        const char *nome;
        TipoImpressao tipo;
        bool disco;  // false: atalho para /dev/full; true: disco que enche no meio
    } casos[] = {
        {"texto em /dev/full", TipoImpressao::Arquivo, false},
        {"html em /dev/full", TipoImpressao::Html, false},
        {"impressora em /dev/full", TipoImpressao::Matricial, false},
        {"texto com disco cheio", TipoImpressao::Arquivo, true},
        {"html com disco cheio", TipoImpressao::Html, true},
        {"impressora com disco cheio", TipoImpressao::Matricial, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The box list is cleared per case, so the single-box check below sees only this case's
        // message.
        caixas.vistas.clear();
        // A ordem de serviço sai nos três motores de texto.
        Contexto ctx;
        ctx.tipo = c.tipo;
        ctx.empresa = empresaDoPrograma();
        // The 600-character OBSERVACAO makes the output pass the 512-byte limit used in the disk
        // cases, so the write fails partway.
        ctx.campos = {{U("Edcomanda"), U("0000000042")}, {U("Edcliente"), U("SILVA")}, {U("Ed1"), U("True")},
                      {U("OBSERVACAO"), QString(600, QLatin1Char('O'))}};
        const QString ext = c.tipo == TipoImpressao::Html ? U(".html") : U(".txt");
        QString destino;
        if (c.tipo == TipoImpressao::Matricial) {
            // The Matricial engine writes to the target set by definirAlvoMatricial, not to
            // ctx.caminho. LPT1 is a plain file in alvos for the disk case, and the /dev/full link
            // for the other case.
            destino = c.disco ? QDir(alvos).filePath(QStringLiteral("LPT1")) : cheio;
            definirAlvoMatricial(destino);
        } else {
            ctx.caminho = QDir(alvos).filePath(QStringLiteral("rel"));
            // The engines add the extension to ctx.caminho themselves, so the expected destination
            // is rebuilt the same way. In the /dev/full case that path is made a symlink
            // beforehand.
            destino = ctx.caminho + ext;
            if (!c.disco) {
                ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), destino));
            }
        }
        bool ok = true;
        {
            std::unique_ptr<LimiteDeArquivo> limite;
            if (c.disco) limite = std::make_unique<LimiteDeArquivo>(512);
            // The text and Matricial types both go through ImpMatricial; only Html has its own
            // engine.
            ok = c.tipo == TipoImpressao::Html ? ImpHtml::ImprimirRelatorio(U("21_0"), ctx)
                                                : ImpMatricial::ImprimirRelatorio(U("21_0"), ctx);
        }
        // Clears the printer target so later cases and tests do not write to this path.
        definirAlvoMatricial(QString());
        EXPECT_FALSE(ok);
        ASSERT_EQ(caixas.vistas.size(), 1) << caixas.textos().join(U(" | ")).toStdString();
        EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Erro);
        EXPECT_TRUE(caixas.vistas[0].texto.contains(U(c.disco ? "grande demais" : "não há espaço livre no disco")))
            << caixas.vistas[0].texto.toStdString();
        if (c.disco) {
            EXPECT_FALSE(QFileInfo::exists(destino));
        }
        // Removes the rel symlink made for the /dev/full cases. "cheio" is kept because SetUp made
        // it and every listing expects it.
        if (destino != cheio) QFile::remove(destino);
        EXPECT_EQ(conteudoDaPasta(alvos), QStringList({QStringLiteral("cheio")}));
    }
}

TEST_F(Saida, PdfSoApareceInteiro)
{
    // The report is built once from 40 rows and reused for both failing writes and the good one.
    motociclistas(40);
    grafico::Relatorio r;
    Contexto ctx = contexto(U("tbmotociclista"), U("Cod"), TipoImpressao::Grafico);
    ASSERT_TRUE(ImpDeskJet::MontarRelatorio(U("12_0"), ctx, r));
    for (const bool disco : {false, true}) {
        SCOPED_TRACE(disco ? "disco cheio" : "/dev/full");
        const QString pdf = disco ? QDir(alvos).filePath(QStringLiteral("p.pdf")) : cheio;
        QString mensagem;
        {
            std::unique_ptr<LimiteDeArquivo> limite;
            if (disco) limite = std::make_unique<LimiteDeArquivo>(4096);
            try {
                gerarPdf(r, ctx.linhas, pdf);
            } catch (const ErroSaida &e) {
                mensagem = e.mensagem();
            }
        }
        // Only that some message arrived is checked here; the exact reason depends on how the PDF
        // writer hits the failure.
        EXPECT_FALSE(mensagem.isEmpty());
        EXPECT_EQ(conteudoDaPasta(alvos), QStringList({QStringLiteral("cheio")}));
    }
    const QString bom = QDir(alvos).filePath(QStringLiteral("bom.pdf"));
    // gerarPdf returns the page count. A whole file must start with the PDF header and end with
    // the end-of-file marker.
    EXPECT_GE(gerarPdf(r, ctx.linhas, bom), 1);
    EXPECT_TRUE(lerArquivo(bom).startsWith("%PDF"));
    EXPECT_TRUE(lerArquivo(bom).trimmed().endsWith("%%EOF"));
}

}  // namespace
