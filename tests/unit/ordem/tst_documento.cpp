// Documento 21_0 em texto e HTML: blocos de altura fixa, vias e trocas de
// linha conforme Rbtel e campos em branco.
#include "caixascapturadas.h"
#include "output/impmatricial.h"
#include "output/imphtml.h"
#include "common/mensagens.h"
#include "output/ordemservico.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace saida;
using namespace saida::rel;

namespace {

using SemCaixas = CaixasCapturadas;

QHash<QString, QString> ordemBase()
{
    return {{"Edcomanda", "0000000042"}, {"Eddata", "13/12/2026"}, {"Edcodcli", "000007"},
            {"Edcliente", "SILVA"},      {"Edbairro", "CENTRO"},   {"Edcid", "SAO PAULO"},
            {"Eduf", "SP"},              {"Edcep", "     -   "},   {"Edddd", "011"},
            {"Edfone1", "3333-4444"},    {"Edfone2", "9999-8888"}, {"Edhora1", "  :  "},
            {"Edhora2", "17:00"},        {"Edhora3", "23:00"},     {"Edhora4", "06:00"},
            {"Edatend", "ANA"},          {"Ed1", "True"},          {"Ed2", "False"},
            {"Rbtel", "False"}};
}

// Bytes do arquivo de uma ordem gerado pelo motor dado.
QByteArray gerar(TipoImpressao tipo, const QHash<QString, QString> &campos)
{
    SemCaixas caixas;
    QTemporaryDir d;
    Contexto ctx;
    ctx.tipo = tipo;
    ctx.caminho = d.filePath(QStringLiteral("os"));
    ctx.campos = campos;
    const bool html = tipo == TipoImpressao::Html;
    EXPECT_TRUE(html ? ImpHtml::ImprimirRelatorio(QStringLiteral("21_0"), ctx)
                     : ImpMatricial::ImprimirRelatorio(QStringLiteral("21_0"), ctx));
    QFile f(ctx.caminho + (html ? QStringLiteral(".html") : QStringLiteral(".txt")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Linhas do arquivo de texto (sem CR LF) de uma ordem.
QStringList texto(const QHash<QString, QString> &campos)
{
    QStringList l = QString::fromLatin1(gerar(TipoImpressao::Arquivo, campos)).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// Texto do arquivo HTML de uma ordem.
QString html(const QHash<QString, QString> &campos) { return QString::fromLatin1(gerar(TipoImpressao::Html, campos)); }

int indice(const QStringList &l, const QString &inicio)
{
    for (int i = 0; i < l.size(); ++i)
        if (l[i].startsWith(inicio)) return i;
    return -1;
}

}  // namespace

// A observação ocupa sempre 6 linhas e o texto do rodapé 4: k linhas de
// texto justificado e o resto em branco.
TEST(DocumentoOrdem, BlocosDeAlturaFixa)
{
    // Tamanhos dos textos e quantas linhas em branco completam cada bloco.
    const struct {
        int obs, brancasObs, rodape, brancasRodape;
    } casos[] = {
        {0, 6, 0, 4}, {200, 4, 610, 0}, {159, 5, 159, 3}, {795, 1, 1, 3}, {650, 1, 160, 2},
    };
    const QString si = QStringLiteral("\x0f");
    for (const auto &c : casos) {
        QHash<QString, QString> o = ordemBase();
        o.insert(QStringLiteral("Edobs"), QString(c.obs, QLatin1Char('O')));
        o.insert(QStringLiteral("TEXTO"), QString(c.rodape, QLatin1Char('T')));
        const QStringList l = texto(o);
        const int obs = indice(l, QStringLiteral("\x0fObservacoes:"));
        const int assinatura = indice(l, si + QString(105, QLatin1Char(' ')) + QLatin1Char('_'));
        const int negrito = indice(l, QStringLiteral("\x0f\x1bG\x0eNAO TRANSPORTAMOS"));
        const int pe = indice(l, si + QString(99 + 57, QLatin1Char(' ')) + QStringLiteral("ANA"));
        ASSERT_TRUE(obs >= 0 && assinatura > obs && negrito > assinatura && pe > negrito) << c.obs;
        const QStringList blocoObs = l.mid(obs + 1, assinatura - obs - 1);
        EXPECT_EQ(blocoObs.count(si), c.brancasObs) << c.obs;
        EXPECT_EQ(blocoObs.size(), c.brancasObs + (c.obs ? 1 : 0)) << c.obs;
        if (c.obs) {
            EXPECT_TRUE(blocoObs.first().startsWith(QStringLiteral("\x0f\x1b" "a3O")));
        }
        // Depois do negrito vem um SI sozinho e então o bloco do rodapé.
        const QStringList blocoPe = l.mid(negrito + 2, pe - negrito - 2);
        EXPECT_EQ(blocoPe.count(si), c.brancasRodape) << c.rodape;
        EXPECT_EQ(blocoPe.size(), c.brancasRodape + (c.rodape ? 1 : 0)) << c.rodape;
    }
}

TEST(DocumentoOrdem, LinhaDoBairroSegueRbtelECepEmBrancoSaiComoMascara)
{
    QHash<QString, QString> o = ordemBase();
    QStringList l = texto(o);
    const int i = indice(l, QStringLiteral("\x0f" "Bairro"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(l[i], QStringLiteral("\x0f" "Bairro : CENTRO") + QString(19, ' ') + QStringLiteral(" - Cidade : SAO PAULO") +
                        QString(21, ' ') + QStringLiteral(" - UF : SP - CEP :      -   "));
    o.insert(QStringLiteral("Rbtel"), QStringLiteral("True"));
    l = texto(o);
    EXPECT_TRUE(l[indice(l, QStringLiteral("\x0f" "Bairro"))].endsWith(
        QStringLiteral(" - CEP:      -    - Telefones: (011) 3333-4444 / 9999-8888")));
    // Hora em branco sai como a máscara.
    EXPECT_TRUE(l[indice(l, QStringLiteral("\x0fHora saida:"))].startsWith(QStringLiteral("\x0fHora saida:     :    - Hora inicial:")));
}

// O ano em branco guarda a máscara: o HTML a escreve como o texto, e não
// espaços no lugar.
TEST(DocumentoOrdem, AnoEmBrancoSaiComoMascaraNoHtml)
{
    QHash<QString, QString> o = ordemBase();
    o.insert(QStringLiteral("Edano"), QStringLiteral("    /    "));
    o.insert(QStringLiteral("Edplac"), QStringLiteral("ABC-1234"));
    EXPECT_TRUE(html(o).contains(QStringLiteral(" - Ano :     /     - Placa : ABC-1234<br>")));
    const QStringList l = texto(o);
    EXPECT_TRUE(l[indice(l, QStringLiteral("\x0f" "Marca"))].contains(QStringLiteral("   - Ano :     /       - Placa : ")));
    o.insert(QStringLiteral("Edano"), QStringLiteral("2005/2006"));
    EXPECT_TRUE(html(o).contains(QStringLiteral(" - Ano : 2005/2006 - Placa : ABC-1234<br>")));
}

TEST(DocumentoOrdem, UmaViaTerminaEmFormFeedEDuasViasEscrevemAsDuasAntes)
{
    QHash<QString, QString> o = ordemBase();
    QStringList l = texto(o);
    EXPECT_EQ(l.filter(QStringLiteral("1o. via cliente / 2o. via fornecedor")).size(), 1);
    EXPECT_EQ(l.last(), QStringLiteral("\x0c"));
    EXPECT_EQ(l.count(QStringLiteral("\x0c")), 1);
    o.insert(QStringLiteral("Ed2"), QStringLiteral("True"));
    l = texto(o);
    const int v1 = indice(l, QStringLiteral("\x0f" "Data : 13/12/2026") + QString(127, ' ') + QStringLiteral("1o. via cliente"));
    const int v2 = indice(l, QStringLiteral("\x0f" "Data : 13/12/2026") + QString(124, ' ') + QStringLiteral("2o. via fornecedor"));
    EXPECT_GE(v1, 0);
    EXPECT_GT(v2, v1);
    EXPECT_EQ(l.count(QStringLiteral("\x1bM")), 2);  // o cabeçalho da empresa é lido de novo
    EXPECT_EQ(l.count(QStringLiteral("\x0c")), 1);
    EXPECT_EQ(l.last(), QStringLiteral("\x0c"));
}

// O número de dez algarismos: início 4, cinco pares de 18 e fim 5 = 99 pixels.
TEST(DocumentoOrdem, CodigoDeBarrasDoNumero)
{
    const QImage img = imagemCodigoBarras(QStringLiteral("0000000042"));
    EXPECT_EQ(img.width(), 99);
    EXPECT_EQ(img.pixelColor(0, 40), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(1, 40), QColor(Qt::white));
}
