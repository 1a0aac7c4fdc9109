// Cobrança PIX nos documentos: o QR lido de volta por um leitor de verdade
// (zbarimg) dá o mesmo texto do "copia e cola", nos três motores, no recibo e
// na ordem de serviço; sem chave válida nada muda.
#include "fixturasaida.h"

#include "nucleo/pix.h"
#include "output/cobrancapix.h"
#include "output/impdeskjet.h"
#include "output/impmatricial.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace saida;

namespace {

const char *const kChave = "+55 (11) 98765-4321";

// Textos dos QR Codes da figura, um por símbolo.
QStringList lerQr(const QString &figura)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    EXPECT_FALSE(zbarimg.isEmpty()) << "zbarimg não encontrado (pacote zbar-tools)";
    if (zbarimg.isEmpty()) return {};
    QProcess p;
    p.start(zbarimg, {U("--raw"), U("-q"), U("--nodbus"), U("-Sdisable"), U("-Sqrcode.enable"), figura});
    EXPECT_TRUE(p.waitForFinished(30000)) << figura.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Primeira página do PDF em PNG a 300 ppp.
QString paginaEmPng(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {U("-r"), U("300"), U("-png"), U("-singlefile"), pdf, pdf.chopped(4)});
    EXPECT_TRUE(p.waitForFinished(30000));
    return pdf.chopped(4) + U(".png");
}

struct Documento {
    const char *chave;      // "22_0" ou "21_0"
    const char *nome;
    qint64 centavos;        // do valor da tela
    const char *numero;
};
const Documento kRecibo{"22_0", "recibo", 123456, "0000000042"};
const Documento kOrdem{"21_0", "ordem", 8550, "0000000007"};

class Pix : public FixturaSaida {
protected:
    // Contexto de um documento como os diálogos preparam, com a empresa da
    // fixtura (TARVELISCO MOTOBOYS, SÃO PAULO) e a chave dada.
    Contexto contextoDocumento(TipoImpressao tipo, bool duasVias, const QString &chave, bool semCidade = false)
    {
        Contexto c;
        c.tipo = tipo;
        c.caminho = pasta.filePath(QStringLiteral("saida"));
        c.empresa = empresaDoPrograma();
        c.empresa.chavePix = chave;
        if (semCidade) c.empresa.cidade1.clear();
        c.pastaDados = dm->pastaDados();
        const QString sim = U("True"), nao = U("False");
        c.campos = {{U("Edrecibo"), U(kRecibo.numero)}, {U("Edvalor"), U("1234,56")},
                    {U("Edextenso"), U("HUM MIL DUZENTOS E TRINTA E QUATRO REAIS CINQUENTA E SEIS CENTAVOS")},
                    {U("Edcomanda"), U(kOrdem.numero)}, {U("Edtotval"), U("85,50")},
                    {U("Ed2"), duasVias ? sim : nao}, {U("Ed1"), duasVias ? nao : sim}};
        return c;
    }

    // O BR Code que o documento deve levar, montado campo a campo.
    static QString esperado(const Documento &d)
    {
        pix::Cobranca c;
        c.chave = U("+5511987654321");
        c.nome = U("TARVELISCO MOTOBOYS");
        c.cidade = U("SAO PAULO");
        c.centavos = d.centavos;
        c.identificador = U(d.numero);
        return pix::brCode(c);
    }

    QByteArray texto(const Documento &d, bool duasVias, const QString &chave, bool semCidade = false)
    {
        Contexto c = contextoDocumento(TipoImpressao::Arquivo, duasVias, chave, semCidade);
        EXPECT_TRUE(ImpMatricial::ImprimirRelatorio(U(d.chave), c));
        return lerArquivo(c.caminho + U(".txt"));
    }
    QByteArray html(const Documento &d, bool duasVias, const QString &chave)
    {
        Contexto c = contextoDocumento(TipoImpressao::Html, duasVias, chave);
        EXPECT_TRUE(ImpHtml::ImprimirRelatorio(U(d.chave), c));
        return lerArquivo(c.caminho + U(".html"));
    }

    Caixas caixas;
};

TEST_F(Pix, QrLidoDeVoltaComOMesmoTexto)
{
    pix::Cobranca longa;
    longa.chave = QString(U("a")).repeated(65) + U("@empresa.com");  // a maior chave que cabe
    longa.nome = U("Transportadora de Encomendas Rápidas do Brasil");
    longa.cidade = U("São José dos Campos");
    longa.centavos = 99999999999;
    longa.identificador = U("0000000001");
    for (const QString &texto : {esperado(kRecibo), pix::brCode(longa)}) {
        SCOPED_TRACE(texto.toStdString());
        const QString arquivo = pasta.filePath(U("qr.png"));
        ASSERT_TRUE(imagemQr(texto, 6, 4).save(arquivo));
        EXPECT_EQ(lerQr(arquivo), QStringList{texto});
    }
}

// Depois da última linha do documento, antes do salto de página: a linha
// do "copia e cola", uma só, também com duas vias.
TEST_F(Pix, TextoTerminaComOCopiaECola)
{
    for (const Documento *d : {&kRecibo, &kOrdem})
        for (const bool duasVias : {false, true}) {
            SCOPED_TRACE(std::string(d->nome) + (duasVias ? " duas vias" : " uma via"));
            const QByteArray b = texto(*d, duasVias, U(kChave));
            const QByteArray linha = "\x0fPIX copia e cola: " + esperado(*d).toLatin1() + "\r\n";
            EXPECT_TRUE(b.endsWith(linha + "\x0c\r\n")) << b.right(300).toStdString();
            EXPECT_EQ(b.count("PIX copia e cola"), 1);
            EXPECT_EQ(caixas.textos().last(), U("Arquivo gerado com sucesso."));
        }
}

// A página leva em cada via a figura ao lado dela e a linha do "copia e
// cola"; a figura, lida de volta, é o mesmo texto.
TEST_F(Pix, HtmlComAFiguraAoLado)
{
    for (const Documento *d : {&kRecibo, &kOrdem})
        for (const bool duasVias : {false, true}) {
            SCOPED_TRACE(std::string(d->nome) + (duasVias ? " duas vias" : " uma via"));
            QFile::remove(pasta.filePath(U("saida-pix.png")));
            const QString pagina = QString::fromLatin1(html(*d, duasVias, U(kChave)));
            const int vias = duasVias ? 2 : 1;
            EXPECT_EQ(pagina.count(U("\r\nPIX copia e cola: ") + esperado(*d) + U(" <br>\r\n")), vias);
            EXPECT_EQ(pagina.count(U("\r\n<img src=\"saida-pix.png\" alt=\"QR Code PIX\"> <br>\r\n")), vias);
            EXPECT_TRUE(pagina.endsWith(U("</body>\r\n</html>\r\n")));
            EXPECT_EQ(lerQr(pasta.filePath(U("saida-pix.png"))), QStringList{esperado(*d)});
            EXPECT_EQ(caixas.textos().last(), U("Arquivo gerado com sucesso."));
        }
}

// Com o QR cada via cresce, mas o documento continua numa folha só:
// também o recibo carbonado (140 mm) com o extenso em três linhas.
TEST_F(Pix, GraficoComUmQrPorViaNumaFolha)
{
    const QString previas = dm->caminho(U("Previas"));
    QDir().mkpath(previas);
    QDir().mkpath(U("obtido"));
    const QString extensoLongo = QStringLiteral("NOVECENTOS E NOVENTA E NOVE MILHÕES NOVECENTOS E NOVENTA E NOVE MIL "
                                                "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS")
                                     .repeated(2);
    for (const Documento *d : {&kRecibo, &kOrdem})
        for (const bool duasVias : {false, true})
            for (const bool longo : {false, true}) {
                if (longo && d != &kRecibo) continue;
                const QString nome = U(d->nome) + (duasVias ? U("_duas_vias") : U("_uma_via")) +
                                     (longo ? U("_extenso_longo") : QString());
                SCOPED_TRACE(nome.toStdString());
                Contexto c = contextoDocumento(TipoImpressao::Grafico, duasVias, U(kChave));
                if (longo) c.campos.insert(U("Edextenso"), extensoLongo);
                grafico::Relatorio r;
                ASSERT_TRUE(ImpDeskJet::MontarRelatorio(U(d->chave), c, r));
                const QString pdf = previas + U("/") + nome + U(".pdf");
                EXPECT_EQ(gerarPdf(r, nullptr, pdf), 1);
                const QString png = paginaEmPng(pdf);
                EXPECT_EQ(lerQr(png), QStringList(QList<QString>(duasVias ? 2 : 1, esperado(*d))));
                // Cópia na pasta de build para olhar a página.
                QFile::remove(U("obtido/pix_") + nome + U(".png"));
                QFile::copy(png, U("obtido/pix_") + nome + U(".png"));
            }
}

// Chave vazia, chave guardada que não vale ou empresa sem cidade: os
// documentos saem byte a byte como sem chave, e nenhuma figura aparece.
TEST_F(Pix, SemCobrancaValidaNadaMuda)
{
    for (const Documento *d : {&kRecibo, &kOrdem})
        for (const bool duasVias : {false, true}) {
            SCOPED_TRACE(std::string(d->nome) + (duasVias ? " duas vias" : " uma via"));
            const QByteArray semChaveTexto = texto(*d, duasVias, QString());
            const QByteArray semChaveHtml = html(*d, duasVias, QString());
            ASSERT_FALSE(semChaveTexto.isEmpty());
            EXPECT_FALSE(semChaveTexto.contains("PIX"));
            EXPECT_FALSE(semChaveHtml.contains("PIX"));
            EXPECT_EQ(texto(*d, duasVias, U("11987654321")), semChaveTexto);
            EXPECT_EQ(html(*d, duasVias, U("chave@invalida")), semChaveHtml);
            EXPECT_EQ(texto(*d, duasVias, U(kChave), true), texto(*d, duasVias, QString(), true));
            EXPECT_FALSE(QFileInfo::exists(pasta.filePath(U("saida-pix.png"))));
        }
}

// A figura que não pode ser gravada para a página inteira: mensagem de
// erro, nenhum "Arquivo gerado com sucesso." e nenhuma página.
TEST_F(Pix, FiguraQueNaoGravaNaoGeraAPagina)
{
    ASSERT_TRUE(QDir(pasta.path()).mkpath(U("saida-pix.png")));
    Contexto c = contextoDocumento(TipoImpressao::Html, false, U(kChave));
    EXPECT_FALSE(ImpHtml::ImprimirRelatorio(U(kRecibo.chave), c));
    ASSERT_EQ(caixas.vistas.size(), 1);
    EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Erro);
    EXPECT_TRUE(caixas.vistas[0].texto.contains(U("saida-pix.png"))) << caixas.vistas[0].texto.toStdString();
    EXPECT_FALSE(QFileInfo::exists(c.caminho + U(".html")));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

}  // namespace
