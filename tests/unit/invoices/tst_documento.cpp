/*
 * Tests how invoice documents are put together. blocoEmpresa turns the company data into six
 * header lines, leaving a line empty or using other wording when some fields are missing.
 * montarPagina lays out one page with an invoice half and a duplicate half for a given due date.
 * imprimir writes one PDF page per due date into the preview folder set by
 * saida::definirPreviaEmPdf. That preview setting is global, so the test that sets it clears it
 * again at the end. A last test checks the graphic header and page setup of six duplicate reports.
 */
#include "invoices/documentofatura.h"
#include "data/errodados.h"
#include "output/impdeskjet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Literals are decoded as UTF-8, so accented expected texts compare equal to what the code
// produces.
QString u(const char *s) { return QString::fromUtf8(s); }

faturas::DadosEmpresa empresa()
{
    // The company fields are positional; the expected lines in the first test show where each
    // value ends up, for example the CNPJ and "123" as the state registration.
    return {u("RAPIDO LTDA"), u("11.222.333/0001-44"), u("123"), u("AV. PAULISTA, 900"), u("BELA VISTA"),
            u("SAO PAULO"),   u("SP"),                 u("01310-100"), u("3251-0000"), u("3251-0001")};
}

// Textos de todos os rótulos da página, na ordem em que foram postos.
QStringList rotulos(const grafico::Relatorio &r)
{
    QStringList t;
    // Only label and rich-text elements of the title band are collected, in insertion order, so
    // repeated texts can be counted.
    for (const grafico::Elemento &e : r.titulo_.elementos)
        if (e.tipo == grafico::Tipo::Rotulo || e.tipo == grafico::Tipo::TextoRico) t << e.texto;
    return t;
}
}  // namespace

TEST(DocumentoFatura, BlocoDaEmpresaPelasCombinacoes)
{
    auto e = empresa();
    // With every field filled, the six lines are name, address, district/city/state, ZIP and
    // phones, CNPJ and state registration.
    EXPECT_EQ(faturas::blocoEmpresa(e),
              QStringList({u("RAPIDO LTDA"), u("End :AV. PAULISTA, 900"), u("Bairro: BELA VISTA Cidade : SAO PAULO UF :SP"),
                           u("CEP : 01310-100 Telefone : 3251-0000 / 3251-0001"),
                           u("C.N.P.J. / C.P.F. : 11.222.333/0001-44"), u("Incrição Estadual / R.G. : 123")}));
    // When address, second phone and state registration are cleared, the address line becomes the
    // label "End. : " alone (with different punctuation from the filled form). The district line
    // is empty when the state is missing, the ZIP/phone line is empty when only the second phone
    // is missing, and the registration line is empty.
    e.uf.clear();  // bairro e cidade sem UF: linha vazia
    e.telefone2.clear();
    e.endereco.clear();
    e.inscrEst.clear();
    const QStringList b = faturas::blocoEmpresa(e);
    EXPECT_EQ(b[1], u("End. : "));
    EXPECT_EQ(b[2], QString());
    EXPECT_EQ(b[3], QString());
    EXPECT_EQ(b[5], QString());

    struct Caso {
        const char *bairro, *cidade, *uf, *esperado;
    };
    // Empty values are padded with spaces, and some pairs run together with no space. When the
    // city is missing but district and state are present, the whole line is empty.
    const Caso casos[] = {
        {"", "", "SP", "Bairro :          Cidade :          UF : SP"},
        {"", "SANTOS", "", "Bairro :          Cidade : SANTOSUF :"},
        {"CENTRO", "", "", "Bairro : CENTROCidade :          UF : "},
        {"CENTRO", "", "SP", ""},
    };
    for (const Caso &c : casos) {
        e = empresa();
        e.bairro = u(c.bairro);
        e.cidade = u(c.cidade);
        e.uf = u(c.uf);
        EXPECT_EQ(faturas::blocoEmpresa(e)[2], u(c.esperado)) << c.bairro << c.cidade << c.uf;
    }
    e = empresa();
    e.cep.clear();
    e.telefone2.clear();
    // Without ZIP and second phone only the first phone is shown. Without phones, the ZIP shows
    // alone.
    EXPECT_EQ(faturas::blocoEmpresa(e)[3], u("Telefone : 3251-0000"));
    e.telefone1.clear();
    e.cep = u("01310-100");
    EXPECT_EQ(faturas::blocoEmpresa(e)[3], u("CEP : 01310-100"));

    e.razaoSocial.clear();  // sem razão social nada do bloco sai
    EXPECT_EQ(faturas::blocoEmpresa(e), QStringList(6));
}

TEST(DocumentoFatura, DuasMetadesComValorExtensoEVencimento)
{
    // The third argument of montarPagina is the due date printed on this page; the document's own
    // due-date list is not used here.
    faturas::DadosDocumento d;
    d.emissao = u("10/01/2008");
    d.valor = u("150,00");
    d.numero = u("NF100");
    d.nome = u("SILVA ENTREGAS");
    const auto r = faturas::montarPagina(d, empresa(), u("29/02/2008"));
    const QStringList t = rotulos(r);
    EXPECT_EQ(t.count(u("FATURA")), 1);
    // The value and the number each appear twice in each half, giving the counts of 4. The amount
    // in words and the payee sentence appear once per half.
    EXPECT_EQ(t.count(u("DUPLICATA")), 3);  // título da metade de baixo e o cabeçalho de cada metade
    EXPECT_EQ(t.count(u("29/02/2008")), 2);
    EXPECT_EQ(t.count(u("150,00")), 4);
    EXPECT_EQ(t.count(u("NF100")), 4);
    EXPECT_EQ(t.count(u("RAPIDO LTDA, ou a sua ordem, na praça e vencimento indicados")), 2);
    EXPECT_EQ(t.filter(u("Cento e Cinquenta")).size(), 2);

    const auto semEmpresa = faturas::montarPagina(d, faturas::DadosEmpresa(), u("29/02/2008"));
    // With no company data, 45 spaces take the place of the name in the payee sentence.
    EXPECT_EQ(rotulos(semEmpresa).count(QString(45, QLatin1Char(' ')) + u(", ou a sua ordem, na praça e vencimento indicados")), 2);
}

TEST(DocumentoFatura, UmaPaginaPorVencimentoEFalhaDeGravacaoAvisada)
{
    // Three due dates give three pages, written as 001.pdf to 003.pdf in the preview folder.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    faturas::DadosDocumento d;
    d.valor = u("10,00");
    d.vencimentos = QStringList({u("31/01/2008"), u("29/02/2008"), u("31/03/2008")});
    saida::definirPreviaEmPdf(pasta.filePath(u("Previas")));
    faturas::imprimir(d, empresa());
    EXPECT_EQ(QDir(pasta.filePath(u("Previas"))).entryList({u("*.pdf")}), QStringList({u("001.pdf"), u("002.pdf"), u("003.pdf")}));

    // Pasta que não se cria: a falha sobe como erro, nada é dado como impresso.
    QFile bloqueio(pasta.filePath(u("arquivo")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    saida::definirPreviaEmPdf(pasta.filePath(u("arquivo/Previas")));
    EXPECT_THROW(faturas::imprimir(d, empresa()), dados::ErroDados);
    // The preview path is cleared so later tests do not write PDFs.
    saida::definirPreviaEmPdf(QString());
}

// Every key must build a Letter, portrait report whose header joins the ZIP, area code and both
// phones into one line.
TEST(RelatoriosDuplicatas, CabecalhoGraficoComTelefonesECartaEmPe)
{
    saida::Contexto ctx;
    ctx.empresa.razaoSocial = u("X");
    ctx.empresa.cep1 = u("01226-010");
    ctx.empresa.ddd1 = u("11");
    ctx.empresa.telefone1_1 = u("3333-4444");
    ctx.empresa.telefone1_2 = u("3333-5555");
    for (const char *chave : {"49_01", "49_02", "4a_01", "4a_02", "4b_01", "4b_02"}) {
        grafico::Relatorio r;
        ASSERT_TRUE(ImpDeskJet::MontarRelatorio(u(chave), ctx, r)) << chave;
        EXPECT_EQ(r.pagina.papel, grafico::Papel::Carta) << chave;
        EXPECT_EQ(r.pagina.orientacao, QPageLayout::Portrait) << chave;
        QStringList t;
        for (const grafico::Elemento &e : r.titulo_.elementos) t << e.texto;
        EXPECT_TRUE(t.contains(u("01226-010 - Telefones : (11) - 3333-4444 / 3333-5555"))) << chave;
    }
}
