/*
 * Tests the HTML report output. The escrever helper drives RelatorioHtml over a file channel and
 * returns the finished bytes. Those bytes are either compared whole against an expected file or
 * searched for specific lines. The tests cover escaping of data fields, the company's third header
 * line depending on site and e-mail, listing keys that yield no HTML, the footer credit fallback,
 * and the service order (key 21_0) dropping that third line.
 */
#include "fixturasaida.h"

#include "output/canal.h"
#include "nucleo/formatacao.h"
#include "output/imphtml.h"

#include <QFileInfo>

using namespace saida;

namespace {

class Html : public FixturaSaida {
protected:
    // Writes into moldura.html in the fixture folder and runs the caller's lambda for the body. It
    // calls concluir on the channel before reading, so the returned bytes are the whole finished
    // page.
    QByteArray escrever(const Empresa &e, const std::function<void(RelatorioHtml &)> &corpo)
    {
        const QString arq = pasta.filePath(QStringLiteral("moldura.html"));
        auto canal = CanalTexto::arquivo(arq);
        RelatorioHtml r(*canal, e, creditoDoPrograma());
        corpo(r);
        canal->concluir();
        return lerArquivo(arq);
    }
    // Collects the message boxes shown during a test; ListagensDeCadastroNaoTemFormaHtml relies on
    // it staying empty.
    Caixas caixas;
};

// Página completa de um relatório de período com tabela e totais; dados
// com &, <, > e aspas saem escapados, textos fixos não.
TEST_F(Html, MolduraComTabelaETotais)
{
    dm->configuracoes().definir(U("fabricante/credito"), U("www.tarvelisco.com.br - (11) 3333-4444 / (11) 3333-5555"));
    Empresa e = empresaDoPrograma();
    // The trade name carries &, < and >, so the expected file shows how company data is escaped.
    e.nomeFan = U("TARVELISCO & FILHOS <MOTOBOYS>");
    const QByteArray b = escrever(e, [](RelatorioHtml &r) {
        r.inicio(U("Fechamento do Caixa por Periodo"));
        r.empresa();
        r.titulo(U("FECHAMENTO DO CAIXA POR PERÍODO"));
        r.periodo(U("01/03/2007"), U("31/03/2007"));
        r.abrirTabela(1450, {{U("Data"), 80}, {U("Cliente"), 300}, {U("Valor"), 90, true}});
        r.linhaTabela({U("05/03/2007"), U("JOÃO \"ZÉ\" & CIA <LTDA>"), dinheiro(U("1234,5"))});
        // A row with an empty client and an empty money value, to fix how blank cells are
        // rendered.
        r.linhaTabela({U("06/03/2007"), U(""), dinheiro(U(""))});
        r.fecharTabela();
        r.total(U("Total à Receber"), dinheiro(1234.5));
        r.separador();
        r.total(U("Total Geral"), dinheiro(1234.5));
        r.fim(true);
    });
    conferirEsperado(b, QStringLiteral("moldura_periodo.html"));
}

TEST_F(Html, EmpresaSoComEmailSemReguaEFimEmDuasLinhas)
{
    Empresa e = empresaDoPrograma();
    // With the site cleared, only the e-mail remains for the company block.
    e.site.clear();
    const QByteArray b = escrever(e, [](RelatorioHtml &r) {
        r.inicio(U("Fechamento do Motoboy"));
        r.empresa();
        r.titulo(U("FECHAMENTO DO MOTOBOY"), false);
        r.fim();
    });
    conferirEsperado(b, QStringLiteral("moldura_simples.html"));
}

TEST_F(Html, LinhaDoCepConformeSiteEEmail)
{
    // Each case pairs site and e-mail with the expected end of the third header line; with
    // neither, the line ends right after the phones.
    const struct {
        const char *site, *email, *fim;
    } casos[] = {
        {"www.a.com", "x@a.com", " Site : www.a.com - e-mail : x@a.com <br>"},
        {"www.a.com", "", " Site : www.a.com <br>"},
        {"", "x@a.com", " e-mail : x@a.com <br>"},
        {"", "", " / 3333-5555 <br>"},
    };
    for (const auto &c : casos) {
        Empresa e = empresaDoPrograma();
        e.site = U(c.site);
        e.email = U(c.email);
        const QByteArray b = escrever(e, [](RelatorioHtml &r) { r.empresa(); });
        // The page uses CRLF line ends, so splitting on newline leaves a carriage return on each
        // line; that is why the expected end has "\r" appended.
        const QList<QByteArray> l = b.split('\n');
        ASSERT_GE(l.size(), 3);
        EXPECT_TRUE(l[2].startsWith("01226-010 Telefone : (11) 3333-4444 / 3333-5555")) << l[2].toStdString();
        EXPECT_TRUE(l[2].endsWith(QByteArray(c.fim) + "\r")) << l[2].toStdString();
    }
}

TEST_F(Html, ListagensDeCadastroNaoTemFormaHtml)
{
    despesas(1);
    // The registration listings and an unknown key all give false and create no .html file.
    for (const char *chave : {"11_0", "12_0", "13_0", "61_0", "xx"}) {
        Contexto c = contexto(U("tbdespesa"), U("Cod"), TipoImpressao::Html);
        EXPECT_FALSE(ImpHtml::ImprimirRelatorio(U(chave), c)) << chave;
        EXPECT_FALSE(QFileInfo::exists(c.caminho + QStringLiteral(".html")));
    }
    EXPECT_TRUE(caixas.vistas.isEmpty());
}

TEST_F(Html, SemCreditoConfiguradoUsaOSiteDoFabricante)
{
    dm->configuracoes().definir(U("fabricante/site"), U("www.fabricante.com.br"));
    const QByteArray b = escrever(Empresa(), [](RelatorioHtml &r) { r.fim(); });
    // With no credit configured, the footer shows the program name followed by the manufacturer
    // site, then the closing rule and tags.
    EXPECT_TRUE(b.contains("TarveliscoNT - www.fabricante.com.br<br>\r\n<hr size=3></hr>\r\n</body>\r\n</html>\r\n"));
}

}  // namespace

// Na ordem de serviço, sem site nem e-mail a terceira linha da empresa
// (CEP e telefones) sai de fora; com um dos dois ela fica.
TEST_F(Html, OrdemSemSiteNemEmailDeixaDeForaATerceiraLinha)
{
    // Empty site and e-mail must remove the CEP/phone line, while the street line must stay in
    // every case.
    const struct {
        const char *site, *email;
        bool linha;
    } casos[] = {{"", "", false}, {"www.a.com", "", true}, {"", "x@a.com", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.site);
        Contexto ctx;
        ctx.tipo = TipoImpressao::Html;
        ctx.caminho = pasta.filePath(QStringLiteral("os"));
        ctx.empresa = empresaDoPrograma();
        ctx.empresa.site = U(c.site);
        ctx.empresa.email = U(c.email);
        // Order number plus the two flags, which are passed as the texts "True" and "False".
        ctx.campos = {{U("Edcomanda"), U("0000000001")}, {U("Ed1"), U("True")}, {U("Ed2"), U("False")}};
        ASSERT_TRUE(ImpHtml::ImprimirRelatorio(U("21_0"), ctx));
        const QByteArray b = lerArquivo(ctx.caminho + QStringLiteral(".html"));
        EXPECT_EQ(b.contains("01226-010 Telefone : (11) 3333-4444 / 3333-5555"), c.linha);
        EXPECT_TRUE(b.contains("RUA DAS PALMEIRAS, 1500 - "));
    }
}
