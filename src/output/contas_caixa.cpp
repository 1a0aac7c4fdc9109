// Fluxo de caixa: consolidação (64_0) e contas à receber e à pagar (4c_0, 4d_0).
#include "nucleo/formatacao.h"
#include "output/pecasrelatorio.h"
#include "output/relatorios.h"

namespace saida::rel {

namespace {

using grafico::arial;

// Soma de dinheiro como os motores de texto e HTML fazem: cada valor
// arredondado como sai impresso.
void acumular(double &total, const QString &valor) { total = centavos(total + centavos(lerValor(valor))); }

// Both dates are read with campoTela from the screen fields Eddata1 and Eddata2, not from the
// rows, and the whole line, esc codes included, is sent as a single r.linha.
void linhaPeriodoTexto(RelatorioTexto &r, const Contexto &ctx)
{
    r.linha(esc::G + esc::SO + QStringLiteral("                       PERIODO DE: ") + campoTela(ctx, "Eddata1") +
            QStringLiteral("    ATE: ") + campoTela(ctx, "Eddata2") + esc::DC4 + esc::H);
}

// Carta em pé, 10 mm em cima e embaixo, 9 mm dos lados.
void paginaCartaCaixa(grafico::Relatorio &r, const QString &titulo)
{
    // Both graphic routines call this first, so larguraPagina(r) is read only after the page and
    // its margins are set.
    r.titulo = titulo;
    r.pagina.papel = grafico::Papel::Carta;
    r.pagina.orientacao = QPageLayout::Portrait;
    r.pagina.margensMm = QMarginsF(9, 10, 9, 10);
}

// Faixa de título: empresa, período, título centrado de 18 pt e as legendas
// (x, texto) com um traço embaixo; devolve a altura.
qreal tituloCaixa(grafico::Relatorio &r, const Contexto &ctx, const QString &titulo, const QString &ate,
                  const QVector<std::pair<qreal, QString>> &legendas, const grafico::Fonte &fonteLegenda)
{
    grafico::Banda &t = r.titulo_;
    const qreal w = larguraPagina(r);
    // Layout counts down from the shared header: if cabecalhoComum returns 60, the period is at
    // 64, the title at 82, the legends at 118, the rule at 134 and the band height is 138.
    qreal y = cabecalhoComum(t, ctx) + 4;
    t.rotulo(0, y, QStringLiteral("Período de : ") + campoTela(ctx, "Eddata1") + ate + campoTela(ctx, "Eddata2"),
             arial(9, true));
    y += 18;
    grafico::Elemento &e = t.rotulo(0, y, titulo, arial(18, true));
    // The title gets the full page width so that AlignHCenter centres it on the page.
    e.ret.setWidth(w);
    e.alinhamento = Qt::AlignHCenter;
    y += 36;
    for (const auto &l : legendas) t.rotulo(l.first, y, l.second, fonteLegenda);
    t.linha(0, y + 16, w, 1);
    t.altura = y + 20;
    return t.altura;
}

// ---- contas à receber e à pagar

struct Conta {
    // Picks the row columns: true reads Descricao and Entrada, false reads DescDesp and Saida;
    // NumLanc, DtVenc and DtPag are shared.
    bool receber;
    const char *descricao() const { return receber ? "Descricao" : "DescDesp"; }
    const char *valor() const { return receber ? "Entrada" : "Saida"; }
};

void textoConta(RelatorioTexto &r, Contexto &ctx, const Conta &k)
{
    r.cabecalho(k.receber ? QStringLiteral("                           C O N T A S    A    R E C E B E R")
                          : QStringLiteral("                             C O N T A S    A    P A G A R"),
                0);
    r.linha();
    linhaPeriodoTexto(r, ctx);
    r.regua();
    const QString titulo = (k.receber ? QStringLiteral("| Lancamento No. | Razao Social do Cliente")
                                      : QStringLiteral("| Lancamento No. | Descricao do Lancamento")) +
                           QString(38, QLatin1Char(' ')) +
                           QStringLiteral("| Total a Receber | Data Vencimento | Data Pagamento |");
    // RelatorioTexto calls this to print the column title; the title is captured by copy, so the
    // callback keeps its own string.
    r.paginacao(45, 51, [titulo](RelatorioTexto &t) {
        t.linha(titulo);
    });
    Linhas &l = *ctx.linhas;
    // v reads named columns of the row that l.proximo() last moved to.
    const Campo v{l};
    double total = 0;
    // One pass per row; with no rows the loop is skipped and the total prints as 0.
    while (l.proximo()) {
        // Each record is wrapped in antesDoRegistro/depoisDoRegistro, and fimDosRegistros follows
        // the loop before the total, in the same order as the consolidation report.
        r.antesDoRegistro();
        r.linha(QStringLiteral("|    ") + dir(v("NumLanc"), 10) + QStringLiteral("    | ") + esq(v(k.descricao()), 60) +
                QStringLiteral(" |    ") + dir(dinheiro(v(k.valor())), 10) + QStringLiteral("   |    ") +
                esq(v("DtVenc"), 10) + QStringLiteral("   |   ") + esq(v("DtPag"), 10) + QStringLiteral("   |"));
        // Values are rounded to cents before adding and the sum re-rounded, so the total matches
        // the figures printed and float drift does not build up over many rows.
        acumular(total, v(k.valor()));
        r.depoisDoRegistro();
    }
    r.fimDosRegistros();
    r.total(k.receber ? QStringLiteral("TOTAL GERAL A RECEBER : ") : QStringLiteral("TOTAL GERAL A PAGAR : "),
            dinheiro(total));
}

void htmlConta(RelatorioHtml &r, Contexto &ctx, const Conta &k)
{
    r.inicio(k.receber ? QStringLiteral("Relatorio de Contas à Receber") : QStringLiteral("Relatorio de Contas à Pagar"));
    r.empresa();
    r.titulo(k.receber ? QStringLiteral("RELATORIO DE CONTAS À RECEBER") : QStringLiteral("RELATORIO DE CONTAS À PAGAR"));
    r.periodo(campoTela(ctx, "Eddata1"), campoTela(ctx, "Eddata2"));
    // The column widths 80 + 500 + 80 + 80 + 80 add up to the table width of 820.
    r.abrirTabela(820, {{QStringLiteral("No. Lançamento"), 80},
                        {QStringLiteral("Descrição do Lançamento"), 500},
                        {k.receber ? QStringLiteral("Total à Receber") : QStringLiteral("Total à Pagar"), 80, true},
                        {QStringLiteral("Vencimento"), 80},
                        {QStringLiteral("Pagamento"), 80}});
    Linhas &l = *ctx.linhas;
    const Campo v{l};
    double total = 0;
    while (l.proximo()) {
        // Only the value cell is formatted through dinheiro; the dates and number go out as read.
        r.linhaTabela({v("NumLanc"), v(k.descricao()), dinheiro(v(k.valor())), v("DtVenc"), v("DtPag")});
        acumular(total, v(k.valor()));
    }
    r.fecharTabela();
    // The total is written after the table is closed, so it appears below it rather than as a row.
    r.linha((k.receber ? QStringLiteral("<div align=\"left\">TOTAL GERAL À RECEBER : ")
                       : QStringLiteral("<div align=\"left\">TOTAL GERAL À PAGAR : ")) +
            dinheiro(total) + QStringLiteral("</div><br>"));
    r.fim();
}

void graficoConta(grafico::Relatorio &r, Contexto &ctx, const Conta &k)
{
    // The page title here (with a double space) differs from the band title passed to tituloCaixa.
    paginaCartaCaixa(r, k.receber ? QStringLiteral("Relatório de Contas à  Receber")
                                  : QStringLiteral("Relatório de Contas à  Pagar"));
    const qreal w = larguraPagina(r);
    // Legend x positions equal the detail fields' x below, so headings sit over their columns.
    tituloCaixa(r, ctx, k.receber ? QStringLiteral("Relatório de Contas à Receber") : QStringLiteral("Relatório de Contas à Pagar"),
                QStringLiteral(" até "),
                {{0, QStringLiteral("Nº do Lanc.")},
                 {80, QStringLiteral("Descrição do Lançamento")},
                 {w - 290, k.receber ? QStringLiteral("Total à Receber") : QStringLiteral("Total à Pagar")},
                 {w - 190, QStringLiteral("Data Vencimento")},
                 {w - 95, QStringLiteral("Data Pagamento")}},
                arial(9));
    grafico::Banda &d = r.detalhe;
    const grafico::Fonte f = arial(8);
    // Example with w = 600: number 0..70, description 80..300, value 310..390, due date 410..495,
    // payment date 505..590.
    d.campo(0, 2, 70, QStringLiteral("NumLanc"), f).alinhamento = Qt::AlignHCenter;
    d.campo(80, 2, w - 380, QLatin1String(k.descricao()), f);
    d.campo(w - 290, 2, 80, QLatin1String(k.valor()), f, QStringLiteral("#,##0.00")).alinhamento = Qt::AlignRight;
    d.campo(w - 190, 2, 85, QStringLiteral("DtVenc"), f).alinhamento = Qt::AlignHCenter;
    // The payment date is centred for receivables and left-aligned for payables.
    d.campo(w - 95, 2, 85, QStringLiteral("DtPag"), f).alinhamento = k.receber ? Qt::AlignHCenter : Qt::AlignLeft;
    d.linha(0, 16, w, 0.5);
    d.altura = 18;
    grafico::Banda &s = r.sumario;
    const grafico::Fonte fs = arial(9, true);
    s.rotulo(w - 500, 6, k.receber ? QStringLiteral("TOTAL GERAL À RECEBER  :") : QStringLiteral("TOTAL GERAL À PAGAR      :"), fs);
    // The graphic total comes from the engine summing the value field, not from acumular as in the
    // text and HTML routines.
    s.soma(w - 290, 6, 80, QLatin1String(k.valor()), QStringLiteral("#,##0.00"), fs).alinhamento = Qt::AlignRight;
    s.altura = 26;
    // Page footers are set last, after the title, detail and summary bands.
    rodapePaginas(r);
}

}  // namespace

// ---------------------------------------------------------------- 64_0

void textoConsolidacao(RelatorioTexto &r, Contexto &ctx)
{
    r.cabecalho(QStringLiteral("C O N S O L I D A C A O    D O    C A I X A"), 22);
    r.linha();
    linhaPeriodoTexto(r, ctx);
    r.regua();
    // This report's row counts differ from the 45 and 51 passed to paginacao for the account
    // reports.
    r.paginacao(43, 49, [](RelatorioTexto &t) {
        t.linha(QStringLiteral("| Lancamento No. | Descricao do Lancamento") + QString(58, QLatin1Char(' ')) +
                QStringLiteral("| Total de Entradas | Total de Saidas | Data do Pagamento |"));
    });
    Linhas &l = *ctx.linhas;
    const Campo v{l};
    double entradas = 0, saidas = 0;
    while (l.proximo()) {
        r.antesDoRegistro();
        // Each text row shows CodDesp and DescDesp joined by " - ", padded with 32 blanks before
        // the money columns.
        r.linha(QStringLiteral("|    ") + dir(v("NumLanc"), 10) + QStringLiteral("    | ") + esq(v("CodDesp"), 6) +
                QStringLiteral(" - ") + esq(v("DescDesp"), 60) + QString(32, QLatin1Char(' ')) + QStringLiteral("|     ") +
                dir(dinheiro(v("Entrada")), 10) + QStringLiteral("    |    ") + dir(dinheiro(v("Saida")), 10) +
                QStringLiteral("   |     ") + esq(v("DtPag"), 10) + QStringLiteral("    |"));
        acumular(entradas, v("Entrada"));
        acumular(saidas, v("Saida"));
        r.depoisDoRegistro();
    }
    r.fimDosRegistros();
    // Consolidation is the difference of the two rounded totals, itself rounded: entries 1500.00
    // and exits 320.50 give 1179.50.
    const std::pair<QString, double> totais[] = {{QStringLiteral("TOTAL GERAL DE ENTRADAS : "), entradas},
                                                 {QStringLiteral("TOTAL GERAL DE SAIDAS   : "), saidas},
                                                 {QStringLiteral("CONSOLIDACAO DO CAIXA   : "), centavos(entradas - saidas)}};
    for (const auto &t : totais) {
        // contarLinhaTotal runs before each of the three total lines.
        r.contarLinhaTotal();
        r.total(t.first, dinheiro(t.second));
    }
}

void htmlConsolidacao(RelatorioHtml &r, Contexto &ctx)
{
    r.inicio(QStringLiteral("Consolidação do Caixa"));
    r.empresa();
    r.titulo(QStringLiteral("CONSOLIDAÇÃO DO CAIXA"));
    r.periodo(campoTela(ctx, "Eddata1"), campoTela(ctx, "Eddata2"));
    r.separador();
    r.abrirTabela(820, {{QStringLiteral("No. Lançamento"), 80},
                        {QStringLiteral("Descrição do Lançamento"), 500},
                        {QStringLiteral("Entrada"), 80, true},
                        {QStringLiteral("Saida"), 80, true},
                        {QStringLiteral("Pagamento"), 80}});
    Linhas &l = *ctx.linhas;
    const Campo v{l};
    double entradas = 0, saidas = 0;
    while (l.proximo()) {
        // HTML rows show the Descricao column, whereas the text and graphic versions show CodDesp
        // - DescDesp.
        r.linhaTabela({v("NumLanc"), v("Descricao"), dinheiro(v("Entrada")), dinheiro(v("Saida")), v("DtPag")});
        acumular(entradas, v("Entrada"));
        acumular(saidas, v("Saida"));
    }
    r.fecharTabela();
    r.separador();
    r.linha(QStringLiteral("<div align=\"left\">TOTAL DE ENTRADAS     : ") + dinheiro(entradas) + QStringLiteral("</div><br>"));
    r.linha(QStringLiteral("<div align=\"left\">TOTAL DE SAÍDAS       : ") + dinheiro(saidas) + QStringLiteral("</div><br>"));
    r.linha(QStringLiteral("<div align=\"left\">CONSOLIDAÇÃO DO CAIXA : ") + dinheiro(centavos(entradas - saidas)) +
            QStringLiteral("</div><br>"));
    r.fim();
}

void graficoConsolidacao(grafico::Relatorio &r, Contexto &ctx)
{
    paginaCartaCaixa(r, QStringLiteral("Consolidação do caixa"));
    const qreal w = larguraPagina(r);
    tituloCaixa(r, ctx, QStringLiteral("Consolidação do Caixa"), QStringLiteral(" até "),
                {{0, QStringLiteral("Nº do Lanc.")},
                 {80, QStringLiteral("Descrição do Lançamento")},
                 {w - 270, QStringLiteral("Entrada")},
                 {w - 180, QStringLiteral("Saída")},
                 {w - 90, QStringLiteral("Dt. Pagamento")}},
                arial(9));
    grafico::Banda &d = r.detalhe;
    const grafico::Fonte f = arial(8);
    d.campo(0, 2, 70, QStringLiteral("NumLanc"), f).alinhamento = Qt::AlignHCenter;
    // Code right-aligned in 80..120, a dash at 124, and the description from 134 with width w -
    // 420.
    d.campo(80, 2, 40, QStringLiteral("CodDesp"), f).alinhamento = Qt::AlignRight;
    d.rotulo(124, 2, QStringLiteral("-"), f);
    d.campo(134, 2, w - 420, QStringLiteral("DescDesp"), f);
    // Detail values use ##0.00, with no thousands separator; the summary uses m, which has one and
    // the R$ prefix.
    d.campo(w - 280, 2, 80, QStringLiteral("Entrada"), f, QStringLiteral("##0.00")).alinhamento = Qt::AlignRight;
    d.campo(w - 190, 2, 80, QStringLiteral("Saida"), f, QStringLiteral("##0.00")).alinhamento = Qt::AlignRight;
    d.campo(w - 95, 2, 85, QStringLiteral("DtPag"), f).alinhamento = Qt::AlignHCenter;
    d.linha(0, 16, w, 0.5);
    d.altura = 18;
    grafico::Banda &s = r.sumario;
    const grafico::Fonte fs = arial(10, true);
    const QString m = QStringLiteral("R$ #,##0.00");
    s.rotulo(w - 420, 6, QStringLiteral("TOTAL DE ENTRADAS         :"), fs);
    // Sums are right-aligned in a 190-wide box ending at w - 10, matching the consolidation value
    // below them.
    s.soma(w - 200, 6, 190, QStringLiteral("Entrada"), m, fs).alinhamento = Qt::AlignRight;
    s.rotulo(w - 420, 24, QStringLiteral("TOTAL DE SAÍDAS              :"), fs);
    s.soma(w - 200, 24, 190, QStringLiteral("Saida"), m, fs).alinhamento = Qt::AlignRight;
    s.rotulo(w - 420, 42, QStringLiteral("CONSOLIDAÇÃO DO CAIXA :"), fs);
    // A diferença vem pronta da tela (somas numéricas do período).
    grafico::Elemento &c = s.rotulo(w - 200, 42, aplicarMascara(lerValor(campoTela(ctx, "consolidado")), m), fs);
    c.ret.setWidth(190);
    c.alinhamento = Qt::AlignRight;
    // The band height leaves room below the third row, which starts at 42.
    s.altura = 62;
    rodapePaginas(r);
}

// ---------------------------------------------------------------- 4c_0, 4d_0

void textoContasReceber(RelatorioTexto &r, Contexto &ctx) { textoConta(r, ctx, {true}); }
// Each wrapper fixes only Conta::receber: true gives the receivable fields and titles, false the
// payable ones.
void htmlContasReceber(RelatorioHtml &r, Contexto &ctx) { htmlConta(r, ctx, {true}); }
void graficoContasReceber(grafico::Relatorio &r, Contexto &ctx) { graficoConta(r, ctx, {true}); }
void textoContasPagar(RelatorioTexto &r, Contexto &ctx) { textoConta(r, ctx, {false}); }
void htmlContasPagar(RelatorioHtml &r, Contexto &ctx) { htmlConta(r, ctx, {false}); }
void graficoContasPagar(grafico::Relatorio &r, Contexto &ctx) { graficoConta(r, ctx, {false}); }

}  // namespace saida::rel
