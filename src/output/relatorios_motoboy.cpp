// Relatórios de um motoboy: fechamento (43_0), despesas (44_0), listagem das
// horas (45_0) e pagamento do salário fixo (47_0). As contas vêm prontas
// da tela, as mesmas nos três motores.
#include "nucleo/formatacao.h"
#include "output/pecasrelatorio.h"
#include "output/relatorios.h"

namespace saida::rel {

namespace {

using grafico::arial;

// The same line heads all four reports in every engine.
QString linhaMotoboy(const Contexto &ctx) { return QStringLiteral("Motoboy : ") + codigoNome(ctx); }

// Linha de total de horas: horas em 6, " - ", valor em 10.
QString horasValor(const Contexto &ctx, const char *horas, const char *valor)
{
    // Example: hours "8:00" are padded to "  8:00", then " - ", then the value right-aligned in 10
    // columns, giving 19 columns in all.
    return dir(campoTela(ctx, horas), 6) + QStringLiteral(" - ") + dir(campoTela(ctx, valor), 10);
}

// Os totais do fechamento, com os rótulos de cada relatório.
struct TotalMotoboy {
    // The label is printed as given, so each list carries the padding that lines up its colons.
    QString rotulo;
    const char *horas;  // nulo: só o valor
    // Screen field holding the money value, read with campoTela.
    const char *valor;
};

// Totais contados na paginação da impressora, cada um seguido de um SI.
void totaisContados(RelatorioTexto &r, const Contexto &ctx, const QVector<TotalMotoboy> &totais)
{
    // An entry with hours goes out as a highlighted line with hours and value. A money-only entry
    // goes through r.total.
    for (const TotalMotoboy &t : totais) {
        if (t.horas)
            linhaDestaque(r, t.rotulo + horasValor(ctx, t.horas, t.valor));
        else
            r.total(t.rotulo, campoTela(ctx, t.valor));
        // The blank line after each total is reported to the printer pagination with
        // contarLinhaTotal.
        r.linha();
        r.contarLinhaTotal();
    }
}

// Sumário gráfico: legenda à esquerda e valores à direita, em linhas.
void sumarioMotoboy(grafico::Banda &b, qreal y0, const Contexto &ctx, const QVector<TotalMotoboy> &totais)
{
    // Bold italic 10 pt for labels and values alike.
    const grafico::Fonte f = arial(10, true, true);
    qreal y = y0;
    for (const TotalMotoboy &t : totais) {
        b.rotulo(0, y, t.rotulo, f);
        if (t.horas) {
            // Hours are right-aligned in a 70-wide box at x 260, a dash is placed at x 340, and
            // the value is right-aligned in 120 from x 350, ending at 470.
            linhaSumario(b, y, 260, QString(), 260, 70, campoTela(ctx, t.horas), f);
            b.rotulo(340, y, QStringLiteral("-"), f);
        }
        linhaSumario(b, y, 350, QString(), 350, 120, campoTela(ctx, t.valor), f);
        // Rows are 22 apart. Six totals starting at y0 leave the band at y0 + 132 + 6 high.
        y += 22;
    }
    b.altura = y + 6;
}

// Built once, on the first call, and kept for the program's life. Only the 43_0 graphic uses this
// list.
const QVector<TotalMotoboy> &totaisGraficos43()
{
    static const QVector<TotalMotoboy> t{
        {QStringLiteral("TOTAL DE HORAS NORMAL  :"), "horasNormais", "valorNormais"},
        {QStringLiteral("TOTAL DE HORAS 50%          :"), "horas50", "valor50"},
        {QStringLiteral("TOTAL DE HORAS 100%        :"), "horas100", "valor100"},
        {QStringLiteral("VALOR TOTAL DE OS FIXAS :"), nullptr, "valorOSFixas"},
        {QStringLiteral("TOTAL DE DESPESAS           :"), nullptr, "totalDespesas"},
        {QStringLiteral("TOTAL À RECEBER               :"), nullptr, "totalReceber"}};
    return t;
}

// Linhas de total do HTML dos relatórios de motoboy.
void totaisHtml(RelatorioHtml &r, const Contexto &ctx, const QVector<TotalMotoboy> &totais, bool separar)
{
    // Hours and value are joined into one text with " - ". With separar, a separator follows every
    // total, as in 43_0.
    for (const TotalMotoboy &t : totais) {
        const QString v = t.horas ? campoTela(ctx, t.horas) + QStringLiteral(" - ") + campoTela(ctx, t.valor)
                                  : campoTela(ctx, t.valor);
        r.total(t.rotulo, v);
        if (separar) r.separador();
    }
}

// Common HTML head: page title, company block, heading and the period from Eddata1 to Eddata2.
// Callers add the motoboy line after it.
void cabecalhoHtmlMotoboy(RelatorioHtml &r, const Contexto &ctx, const QString &titulo, const QString &h1)
{
    r.inicio(titulo);
    r.empresa();
    r.titulo(h1);
    r.periodo(campoTela(ctx, "Eddata1"), campoTela(ctx, "Eddata2"));
}

}  // namespace

// ---------------------------------------------------------------- 43_0

void textoFechamentoMotoboy(RelatorioTexto &r, Contexto &ctx)
{
    // 43_0 has no record table. Every number comes from screen fields computed before printing.
    cabecalhoPeriodo(r, ctx, QStringLiteral("F E C H A M E N T O   D O   M O T O B O Y"), 23, linhaMotoboy(ctx));
    r.regua();
    // The three hour totals are highlighted lines; the three money totals below them use r.total.
    linhaDestaque(r, QStringLiteral("TOTAL DE HORAS NORMAIS   : ") + horasValor(ctx, "horasNormais", "valorNormais"));
    linhaDestaque(r, QStringLiteral("TOTAL DE HORAS 50%       : ") + horasValor(ctx, "horas50", "valor50"));
    linhaDestaque(r, QStringLiteral("TOTAL DE HORAS 100%      : ") + horasValor(ctx, "horas100", "valor100"));
    r.total(QStringLiteral("VALOR TOTAL DE OS FIXAS  : "), campoTela(ctx, "valorOSFixas"));
    r.total(QStringLiteral("TOTAL DE DESPESAS        : "), campoTela(ctx, "totalDespesas"));
    r.total(QStringLiteral("TOTAL A RECEBER          : "), campoTela(ctx, "totalReceber"));
}

// The same six totals as the text version, each followed by a separator.
void htmlFechamentoMotoboy(RelatorioHtml &r, Contexto &ctx)
{
    cabecalhoHtmlMotoboy(r, ctx, QStringLiteral("Fechamento do Motoboy"), QStringLiteral("FECHAMENTO DO MOTOBOY"));
    r.separador();
    r.linha(QStringLiteral("<div align=\"left\">") + escaparHtml(linhaMotoboy(ctx)) + QStringLiteral("</div><br>"));
    r.separador();
    totaisHtml(r, ctx,
               {{QStringLiteral("Total de Horas Normais"), "horasNormais", "valorNormais"},
                {QStringLiteral("Total de Horas 50%"), "horas50", "valor50"},
                {QStringLiteral("Total de Horas 100%"), "horas100", "valor100"},
                {QStringLiteral("Valor Total de OS Fixas"), nullptr, "valorOSFixas"},
                {QStringLiteral("Total de Despesas"), nullptr, "totalDespesas"},
                {QStringLiteral("Total à Receber"), nullptr, "totalReceber"}},
               true);
    r.fim();
}

// Everything goes into the title band. The order matters: sumarioMotoboy sets t.altura, which the
// closing rule then uses as its y, before 6 is added below it.
void graficoFechamentoMotoboy(grafico::Relatorio &r, Contexto &ctx)
{
    paginaA4(r, QStringLiteral("Fechamento do motoboy"), QPageLayout::Portrait);
    const qreal y = tituloPeriodo(r, ctx, QStringLiteral("FECHAMENTO DO MOTOBOY"), QStringLiteral(" até "), linhaMotoboy(ctx));
    grafico::Banda &t = r.titulo_;
    sumarioMotoboy(t, y + 10, ctx, totaisGraficos43());
    t.linha(0, t.altura, larguraPagina(r));
    t.altura += 6;
}

// ---------------------------------------------------------------- 44_0

void textoDespesasMotoboy(RelatorioTexto &r, Contexto &ctx)
{
    // Campo caches positions by the literal's address, so each name is passed as the literal
    // itself. tabelaTexto calls the lambda once per record, with 43 records on the first page and
    // 49 on the others.
    cabecalhoPeriodo(r, ctx, QStringLiteral("D E S P E S A S    D O    M O T O B O Y"), 23, linhaMotoboy(ctx));
    const Campo v{*ctx.linhas};
    const QStringList titulo{QStringLiteral(
        "|    Data    | Entrada No. | Despesas                                               |    Valor   |")};
    tabelaTexto(r, *ctx.linhas, 43, 49, titulo, [&] {
        // The value is read once, printed through dinheiro and accumulated with r.somar. The total
        // after the table comes from r.totalGeral.
        const QString valor = v(u"Valor");
        // Each cell matches its header width between bars. Data is 1 + 10 + 1 = 12 and Entrada No.
        // is 2 + 10 + 1 = 13.
        r.linha(Montagem().t("| ").esq(v(u"Data"), 10).t(" |  ").esq(v(u"Numdesp"), 10).t(" | ").esq(v(u"Coddesp"), 6)
                .t(" - ").esq(v(u"Despesa"), 45).t(" | ").dir(dinheiro(valor), 10).t(" |"));
        r.somar(valor);
    });
    r.total(QStringLiteral("TOTAL DAS DESPESAS     :"), dinheiro(r.totalGeral()));
}

// This version keeps its own total and passes through centavos both on each value and after each
// addition.
void htmlDespesasMotoboy(RelatorioHtml &r, Contexto &ctx)
{
    cabecalhoHtmlMotoboy(r, ctx, QStringLiteral("Despesas do Motoboy"), QStringLiteral("DESPESAS DO MOTOBOY"));
    r.linha(QStringLiteral("<div align=\"left\">") + escaparHtml(linhaMotoboy(ctx)) + QStringLiteral("</div><br>"));
    r.abrirTabela(820, {{QStringLiteral("Data"), 50},
                        {QStringLiteral("Entrada No."), 120},
                        {QStringLiteral("Codigo"), 60},
                        {QStringLiteral("Despesa"), 510},
                        {QStringLiteral("Valor"), 80, true}});
    Linhas &l = *ctx.linhas;
    const Campo v{l};
    double total = 0;
    while (l.proximo()) {
        r.linhaTabela({v(u"Data"), v(u"Numdesp"), v(u"Coddesp"), v(u"Despesa"), dinheiro(v(u"Valor"))});
        total = centavos(total + centavos(lerValor(v(u"Valor"))));
    }
    r.fecharTabela();
    r.total(QStringLiteral("TOTAL DAS DESPESAS"), dinheiro(total));
    r.fim();
}

// The fixed columns take 80 + 90 + 60 + 100 = 330, so Despesa gets w − 330 and the table fills the
// width.
void graficoDespesasMotoboy(grafico::Relatorio &r, Contexto &ctx)
{
    paginaA4(r, QStringLiteral("Despesas do motoboy"), QPageLayout::Portrait);
    const qreal w = larguraPagina(r);
    const qreal y = tituloPeriodo(r, ctx, QStringLiteral("DESPESAS DO MOTOBOY"), QStringLiteral(" até "), linhaMotoboy(ctx));
    colunas(r, y,
            {{QStringLiteral("Data"), QStringLiteral("Data"), 80},
             {QStringLiteral("Entrada Nº"), QStringLiteral("NumDesp"), 90},
             {QStringLiteral("Código"), QStringLiteral("Coddesp"), 60},
             {QStringLiteral("Despesa"), QStringLiteral("Despesa"), w - 330},
             {QStringLiteral("Valor"), QStringLiteral("Valor"), 100, Qt::AlignRight, QStringLiteral("#,##0.00")}},
            arial(10, true), arial(10));
    grafico::Banda &s = r.sumario;
    const grafico::Fonte f = arial(10, true);
    s.linha(0, 2, w);
    s.rotulo(w - 320, 8, QStringLiteral("Total das despesas:"), f);
    // The sum of the Valor field sits in a 160-wide box at the right edge, with the label 160
    // further left.
    s.soma(w - 160, 8, 160, QStringLiteral("Valor"), QStringLiteral("R$ #,##0.00"), f).alinhamento = Qt::AlignRight;
    s.altura = 28;
    rodapePaginas(r);
}

// ---------------------------------------------------------------- 45_0

void textoHorasMotoboy(RelatorioTexto &r, Contexto &ctx)
{
    // No running total here. The totals after the table come from screen fields, the same ones
    // used by 43_0 plus the hourly rate.
    cabecalhoPeriodo(r, ctx, QStringLiteral("L I S T A G E M    D A S   H O R A S   D O   M O T O R I S T A"), 12,
                     linhaMotoboy(ctx));
    const Campo v{*ctx.linhas};
    const QStringList titulo{
        QStringLiteral("|    Data    | Ord. Serv. No. | Hora saida | Hora inicial | Hora final | Total de horas | "
                       "Horas normais | Horas 50% | Horas 100% | Valor das OS | Val OS Fixas |")};
    tabelaTexto(r, *ctx.linhas, 43, 49, titulo, [&] {
        // Each of the seven time fields is right-aligned in 6 columns, and the two money fields
        // are formatted with dinheiro in 10.
        r.linha(Montagem().t("| ").esq(v(u"Data"), 10).t(" |   ").esq(v(u"Comanda"), 10).t("   |   ")
                .dir(v(u"Hora1"), 6).t("   |    ").dir(v(u"Hora2"), 6).t("    |   ").dir(v(u"Hora3"), 6)
                .t("   |     ").dir(v(u"Hora4"), 6).t("     |    ").dir(v(u"TotHorN"), 6).t("     |  ")
                .dir(v(u"TotHor50"), 6).t("   |  ").dir(v(u"TotHor100"), 6).t("    |  ")
                .dir(dinheiro(v(u"TotValMot")), 10).t("  | ").dir(dinheiro(v(u"ValMot")), 10).t("  |"));
    });
    // Seven totals. The first is the hourly rate, which has no hours part.
    totaisContados(r, ctx,
                   {{QStringLiteral("VALOR HORA DO MOTOBOY   : "), nullptr, "valorHoraMotoboy"},
                    {QStringLiteral("TOTAL DE HORAS NORMAIS  : "), "horasNormais", "valorNormais"},
                    {QStringLiteral("TOTAL DE HORAS 50%      : "), "horas50", "valor50"},
                    {QStringLiteral("TOTAL DE HORAS 100%     : "), "horas100", "valor100"},
                    {QStringLiteral("VALOR TOTAL DE OS FIXAS : "), nullptr, "valorOSFixas"},
                    {QStringLiteral("TOTAL DE DESPESAS       : "), nullptr, "totalDespesas"},
                    {QStringLiteral("TOTAL A RECEBER         : "), nullptr, "totalReceber"}});
}

// horaOuVazio turns time fields with no digits, such as "  :", into empty cells.
void htmlHorasMotoboy(RelatorioHtml &r, Contexto &ctx)
{
    cabecalhoHtmlMotoboy(r, ctx, QStringLiteral("Listagem das Horas do Motoboy"),
                         QStringLiteral("LISTAGEM DAS HORAS DO MOTOBOY"));
    r.linha(QStringLiteral("<div align=\"left\">") + escaparHtml(linhaMotoboy(ctx)) + QStringLiteral("</div><br>"));
    r.abrirTabela(730, {{QStringLiteral("Data"), 50},
                        {QStringLiteral("OS No."), 60},
                        {QStringLiteral("Hr.Saida"), 50},
                        {QStringLiteral("Hr.Inicial"), 50},
                        {QStringLiteral("Hr.Final"), 50},
                        {QStringLiteral("Tot.Horas"), 50},
                        {QStringLiteral("Hr.Normal"), 80},
                        {QStringLiteral("Hr.50%"), 80},
                        {QStringLiteral("Hr.100%"), 80},
                        {QStringLiteral("Valor das OS"), 80, true},
                        {QStringLiteral("Valor OS Fixas"), 100, true, 80}});
    Linhas &l = *ctx.linhas;
    const Campo v{l};
    while (l.proximo())
        r.linhaTabela({v(u"Data"), v(u"Comanda"), horaOuVazio(v(u"Hora1")), horaOuVazio(v(u"Hora2")),
                       horaOuVazio(v(u"Hora3")), horaOuVazio(v(u"Hora4")), horaOuVazio(v(u"TotHorN")),
                       horaOuVazio(v(u"TotHor50")), horaOuVazio(v(u"TotHor100")), dinheiro(v(u"TotValMot")),
                       dinheiro(v(u"ValMot"))});
    r.fecharTabela();
    // Unlike 43_0, these totals are not separated.
    totaisHtml(r, ctx,
               {{QStringLiteral("Valor Hora do Motoboy"), nullptr, "valorHoraMotoboy"},
                {QStringLiteral("Total de Horas Normais"), "horasNormais", "valorNormais"},
                {QStringLiteral("Total de Horas 50%"), "horas50", "valor50"},
                {QStringLiteral("Total de Horas 100%"), "horas100", "valor100"},
                {QStringLiteral("Valor Total de OS Fixas"), nullptr, "valorOSFixas"},
                {QStringLiteral("Total de Despesas"), nullptr, "totalDespesas"},
                {QStringLiteral("Total à Receber"), nullptr, "totalReceber"}},
               false);
    r.fim();
}

// The margins are 8 mm at left and right, and the title is centered.
void graficoHorasMotoboy(grafico::Relatorio &r, Contexto &ctx)
{
    paginaA4(r, QStringLiteral("Listagem das horas do motorista"), QPageLayout::Portrait, QMarginsF(8, 10, 8, 10));
    const qreal w = larguraPagina(r);
    const qreal y = tituloPeriodo(r, ctx, QStringLiteral("LISTAGEM DAS HORAS DO MOTORISTA"), QStringLiteral(" até "),
                                  linhaMotoboy(ctx), true);
    const Qt::Alignment c = Qt::AlignHCenter, d = Qt::AlignRight;
    // The base widths sum to 732 units, so the eleven columns take 732/733 of the width w.
    const qreal u = w / 733.0;
    colunas(r, y,
            {{QStringLiteral("Data"), QStringLiteral("Data"), 62 * u},
             {QStringLiteral("OS nº."), QStringLiteral("Comanda"), 70 * u},
             {QStringLiteral("Hora saída"), QStringLiteral("Hora1"), 56 * u, c},
             {QStringLiteral("Hora inicial"), QStringLiteral("Hora2"), 60 * u, c},
             {QStringLiteral("Hora final"), QStringLiteral("Hora3"), 56 * u, c},
             {QStringLiteral("Tot. horas"), QStringLiteral("Hora4"), 56 * u, c},
             {QStringLiteral("Horas normais"), QStringLiteral("TothorN"), 80 * u, c},
             {QStringLiteral("Horas 50%"), QStringLiteral("Tothor50"), 62 * u, c},
             {QStringLiteral("Horas 100%"), QStringLiteral("Tothor100"), 64 * u, c},
             {QStringLiteral("Valor das OS"), QStringLiteral("TotValMot"), 82 * u, d, QStringLiteral("#,##0.00")},
             {QStringLiteral("Val. OS Fixas"), QStringLiteral("ValMot"), 84 * u, d, QStringLiteral("#,##0.00")}},
            arial(8), arial(8));
    // The 43_0 totals with the hourly rate put first. The labels carry their own padding to line
    // up the colons.
    QVector<TotalMotoboy> totais{{QStringLiteral("VALOR HORA DO MOTORISTA :"), nullptr, "valorHoraMotoboy"}};
    totais += {{QStringLiteral("TOTAL DE HORAS NORMAL    :"), "horasNormais", "valorNormais"},
               {QStringLiteral("TOTAL DE HORAS 50%            :"), "horas50", "valor50"},
               {QStringLiteral("TOTAL DE HORAS 100%          :"), "horas100", "valor100"},
               {QStringLiteral("VALOR TOTAL DE OS FIXAS   :"), nullptr, "valorOSFixas"},
               {QStringLiteral("TOTAL DE DESPESAS             :"), nullptr, "totalDespesas"},
               {QStringLiteral("TOTAL À RECEBER                 :"), nullptr, "totalReceber"}};
    // The rule sits at y 2, the totals start at y 10, and sumarioMotoboy sets the summary height.
    r.sumario.linha(0, 2, w);
    sumarioMotoboy(r.sumario, 10, ctx, totais);
    rodapePaginas(r);
}

// ---------------------------------------------------------------- 47_0

void textoSalarioFixo(RelatorioTexto &r, Contexto &ctx)
{
    // Same table shape as 44_0 without the entry number. The three totals come from screen fields,
    // not from the records.
    cabecalhoPeriodo(r, ctx, QStringLiteral("PAGAMENTO  DO  MOTOBOY  COM  SALARIO  FIXO"), 21, linhaMotoboy(ctx));
    const Campo v{*ctx.linhas};
    const QStringList titulo{
        QStringLiteral("|    Data    | Despesas                                               |    Valor   |")};
    tabelaTexto(r, *ctx.linhas, 43, 49, titulo, [&] {
        // Cells between bars: Data is 12 columns, code plus description is 1 + 6 + 3 + 45 + 1 =
        // 56, and value is 12.
        r.linha(Montagem().t("| ").esq(v(u"Data"), 10).t(" | ").esq(v(u"Coddesp"), 6).t(" - ").esq(v(u"Despesa"), 45)
                .t(" | ").dir(dinheiro(v(u"Valor")), 10).t(" |"));
    });
    totaisContados(r, ctx,
                   {{QStringLiteral("TOTAL DAS DESPESAS      : "), nullptr, "totalDespesas"},
                    {QStringLiteral("SALARIO DO MOTOBOY      : "), nullptr, "salarioMotoboy"},
                    {QStringLiteral("TOTAL LIQUIDO A RECEBER : "), nullptr, "liquidoReceber"}});
}

// Rows show value only; the totals follow without separators.
void htmlSalarioFixo(RelatorioHtml &r, Contexto &ctx)
{
    cabecalhoHtmlMotoboy(r, ctx, QStringLiteral("Listagem das Despesas do Motoboy Autonomo"),
                         QStringLiteral("LISTAGEM DAS DESPESAS DO MOTOBOY AUTONOMO"));
    r.linha(QStringLiteral("<div align=\"left\">") + escaparHtml(linhaMotoboy(ctx)) + QStringLiteral("</div><br>"));
    r.abrirTabela(700, {{QStringLiteral("Data"), 50},
                        {QStringLiteral("Codigo"), 60},
                        {QStringLiteral("Despesa"), 510},
                        {QStringLiteral("Valor"), 80, true}});
    Linhas &l = *ctx.linhas;
    const Campo v{l};
    while (l.proximo()) r.linhaTabela({v(u"Data"), v(u"Coddesp"), v(u"Despesa"), dinheiro(v(u"Valor"))});
    r.fecharTabela();
    totaisHtml(r, ctx,
               {{QStringLiteral("TOTAL DAS DESPESAS"), nullptr, "totalDespesas"},
                {QStringLiteral("SALARIO DO MOTOBOY"), nullptr, "salarioMotoboy"},
                {QStringLiteral("TOTAL LIQUIDO À RECEBER"), nullptr, "liquidoReceber"}},
               false);
    r.fim();
}

// The fixed columns take 90 + 70 + 120 = 280, so Despesa gets w − 280.
void graficoSalarioFixo(grafico::Relatorio &r, Contexto &ctx)
{
    paginaA4(r, QStringLiteral("Pagamento do motoboy autônomo"), QPageLayout::Portrait);
    const qreal w = larguraPagina(r);
    const qreal y = tituloPeriodo(r, ctx, QStringLiteral("PAGAMENTO DO MOTOBOY AUTÔNOMO"), QStringLiteral(" até "),
                                  linhaMotoboy(ctx));
    colunas(r, y,
            {{QStringLiteral("Data"), QStringLiteral("Data"), 90},
             {QStringLiteral("Código"), QStringLiteral("Coddesp"), 70},
             {QStringLiteral("Despesa"), QStringLiteral("Despesa"), w - 280},
             {QStringLiteral("Valor"), QStringLiteral("Valor"), 120, Qt::AlignRight, QStringLiteral("#,##0.00")}},
            arial(10, true), arial(10));
    // Os três totais vêm da mesma conta do texto e do HTML.
    QVector<TotalMotoboy> totais{{QStringLiteral("TOTAL DAS DESPESAS         :"), nullptr, "totalDespesas"},
                                 {QStringLiteral("SALÁRIO DO MOTOBOY        :"), nullptr, "salarioMotoboy"},
                                 {QStringLiteral("TOTAL LIQUIDO À RECEBER :"), nullptr, "liquidoReceber"}};
    // The summary is drawn in the same way as 45_0: a rule at y 2 and totals from y 10.
    r.sumario.linha(0, 2, w);
    sumarioMotoboy(r.sumario, 10, ctx, totais);
    rodapePaginas(r);
}

}  // namespace saida::rel
