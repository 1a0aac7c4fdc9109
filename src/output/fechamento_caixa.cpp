// Fechamentos do caixa por período (41_0) e por cliente (42_0).
#include "nucleo/formatacao.h"
#include "output/pecasrelatorio.h"
#include "output/relatorios.h"

namespace saida::rel {

namespace {

using grafico::arial;

// Colunas do HTML dos dois fechamentos; o por período tem também o cliente.
QVector<RelatorioHtml::Coluna> colunasHtml(bool comCliente)
{
    // Data and OS No. open the list and Cliente, when asked, comes third, giving 18 columns with
    // the client and 17 without; valoresHtml fills cells in this same order, one per column, so a
    // column added or moved here must be added or moved there too.
    QVector<RelatorioHtml::Coluna> c{{QStringLiteral("Data"), 50}, {QStringLiteral("OS No."), 60}};
    if (comCliente) c.append({QStringLiteral("Cliente"), 150, false, 300});
    c += {{QStringLiteral("Solicitante"), 60},     {QStringLiteral("Hr.Saida"), 50},
          {QStringLiteral("Hr.Inicial"), 50},      {QStringLiteral("Hr.Final"), 50},
          {QStringLiteral("Tot.Horas"), 50},       {QStringLiteral("Hr.Normal"), 80},
          {QStringLiteral("Hr.50%"), 80},          {QStringLiteral("Hr.100%"), 80},
          {QStringLiteral("Vlr.Normal"), 80, true}, {QStringLiteral("Vlr.50%"), 80, true},
          {QStringLiteral("Vlr.100%"), 80, true},  {QStringLiteral("Seguro"), 80, true},
          {QStringLiteral("Tx.Perim."), 80, true, 90}, {QStringLiteral("%Tx.Perim."), 90, true, 80},
          {QStringLiteral("Vl.porHr."), 80, true}, {QStringLiteral("Vl.Tot.OS."), 80, true}};
    return c;
}

QStringList valoresHtml(const Campo &v, bool comCliente)
{
    // Cliente is cut to its first 15 characters, so a 20-character name shows only 15 in the cell.
    QStringList c{v(u"Data"), v(u"Comanda")};
    if (comCliente) c.append(v(u"Cliente").left(15));
    c += {v(u"Solicitante"),           horaOuVazio(v(u"Hora1")),  horaOuVazio(v(u"Hora2")),
          horaOuVazio(v(u"Hora3")),    horaOuVazio(v(u"Hora4")),  horaOuVazio(v(u"TotHorN")),
          horaOuVazio(v(u"TotHor50")), horaOuVazio(v(u"TotHor100")), dinheiro(v(u"ValorN")),
          dinheiro(v(u"Valor50")),     dinheiro(v(u"Valor100")),  dinheiro(v(u"Seguro")),
          dinheiro(v(u"TaxaPerim")),   dinheiro(v(u"PorcTaxa")),  dinheiro(v(u"Valor")),
          dinheiro(v(u"TotVal"))};
    return c;
}

// Colunas do gráfico: as mesmas legendas nos dois, com o cliente embaixo.
QVector<ColunaG> colunasGraficas(qreal w, const QString &mascara, bool porcentagemCentrada)
{
    // Each entry gives the caption, the row field it prints and its width, then optionally an
    // alignment and a mask.
    const Qt::Alignment c = Qt::AlignHCenter, d = Qt::AlignRight;
    // The widths add up to 1014 of the 1047 units, so they fill about 97% of w; with w = 1000 the
    // Data column is 62 × 1000 / 1047 ≈ 59.2.
    const qreal u = w / 1047.0;  // larguras desenhadas para A4 deitado
    // porcentagemCentrada only changes the %TxPerim. column: centred with mask ##0 when true
    // (period report), right-aligned with the money mask when false (client report).
    return {{QStringLiteral("Data"), QStringLiteral("Data"), 62 * u},
            {QStringLiteral("O.S. Nº."), QStringLiteral("Comanda"), 70 * u},
            {QStringLiteral("Solicitante"), QStringLiteral("Solicitante"), 110 * u},
            {QStringLiteral("Hr.Saída"), QStringLiteral("Hora1"), 44 * u, c},
            {QStringLiteral("Hr.Inicial"), QStringLiteral("Hora2"), 48 * u, c},
            {QStringLiteral("Hr.Final"), QStringLiteral("Hora3"), 44 * u, c},
            {QStringLiteral("Tot.Horas"), QStringLiteral("Hora4"), 50 * u, c},
            {QStringLiteral("Hr.Normal"), QStringLiteral("TotHorN"), 54 * u, c},
            {QStringLiteral("Hr.50%"), QStringLiteral("TotHor50"), 48 * u, c},
            {QStringLiteral("Hr.100%"), QStringLiteral("TotHor100"), 48 * u, c},
            {QStringLiteral("Vlr.Normal"), QStringLiteral("ValorN"), 56 * u, d, mascara},
            {QStringLiteral("Vlr.50%"), QStringLiteral("Valor50"), 52 * u, d, mascara},
            {QStringLiteral("Vlr.100%"), QStringLiteral("Valor100"), 54 * u, d, mascara},
            {QStringLiteral("Seguro"), QStringLiteral("Seguro"), 52 * u, d, mascara},
            {QStringLiteral("Tx.Perim."), QStringLiteral("TaxaPerim"), 54 * u, d, mascara},
            {QStringLiteral("%TxPerim."), QStringLiteral("PorcTaxa"), 54 * u, porcentagemCentrada ? c : d,
             porcentagemCentrada ? QStringLiteral("##0") : mascara},
            {QStringLiteral("Vl.porHr."), QStringLiteral("Valor"), 54 * u, d, mascara},
            {QStringLiteral("Vl.Tot.OS."), QStringLiteral("TotVal"), 60 * u, d, mascara}};
}

}  // namespace

// ---------------------------------------------------------------- 41_0

void textoCaixaPeriodo(RelatorioTexto &r, Contexto &ctx)
{
    // Each record gives two text lines, the first with times and values and the second with
    // payment form and client, so the column title also has two lines, the second padded to 159
    // characters and closed with a bar.
    cabecalhoPeriodo(r, ctx, QStringLiteral("FECHAMENTO   DO   CAIXA   POR   PERIODO"), 24);
    const Campo v{*ctx.linhas};
    const QStringList titulo{
        QStringLiteral("|   Data   | OS. Num. | Hor said | Hor inic | Hor final | Tot.horas | Val.hora | Hor.Nor | "
                       "Hor.50% | Hor.100% |  Valor N | Valor 50% | Valor 100% | Val.Tot.OS |"),
        esq(QStringLiteral("| Forma de Pag. | Cliente"), 159) + QLatin1Char('|')};
    tabelaTexto(r, *ctx.linhas, 22, 24, titulo, [&] {
        const QString totVal = v(u"TotVal");
        r.linha(Montagem().t("|").esq(v(u"Data"), 10).t("|").esq(v(u"Comanda"), 10).t("|  ").dir(v(u"Hora1"), 6)
                .t("  |  ").dir(v(u"Hora2"), 6).t(" |  ").dir(v(u"Hora3"), 6).t("   |  ").dir(v(u"Hora4"), 6)
                .t("   | ").dir(dinheiro(v(u"Valor")), 8).t(" |  ").dir(v(u"TotHorN"), 6).t(" |  ")
                .dir(v(u"TotHor50"), 6).t(" |  ").dir(v(u"TotHor100"), 6).t("  |").dir(dinheiro(v(u"ValorN")), 10)
                .t("|").dir(dinheiro(v(u"Valor50")), 10).t(" | ").dir(dinheiro(v(u"Valor100")), 10).t(" | ")
                .dir(dinheiro(totVal), 10).t(" |"));
        // The client is given 60 characters by esq, and a fixed run of spaces closes the row with
        // the right-hand bar.
        r.linha(Montagem().t("| ").esq(v(u"Pagamento"), 13).t(" | ").esq(v(u"Cliente"), 60)
                .t("                                                                                 |"));
        // r.somar receives the raw TotVal text of each record; totalGeral returns the accumulated
        // value that the final total line prints.
        r.somar(totVal);
    });
    r.total(QStringLiteral("TOTAL GERAL DO CAIXA   :"), dinheiro(r.totalGeral()));
}

void htmlCaixaPeriodo(RelatorioHtml &r, Contexto &ctx)
{
    r.inicio(QStringLiteral("Fechamento do Caixa por Periodo"));
    r.empresa();
    r.titulo(QStringLiteral("FECHAMENTO DO CAIXA POR PERIODO"), false);
    // The period shown is whatever the screen fields Eddata1 and Eddata2 hold, read by name
    // through campoTela, not derived from the rows.
    r.periodo(campoTela(ctx, "Eddata1"), campoTela(ctx, "Eddata2"));
    // The period table is declared 1450 wide with the Cliente column, against 1300 without it in
    // the client report.
    r.abrirTabela(1450, colunasHtml(true));
    Linhas &l = *ctx.linhas;
    const Campo v{l};
    double total = 0;
    // The total is summed here rather than taken from r: each TotVal is parsed by lerValor and
    // passed through centavos, and the running sum goes through centavos again after each
    // addition.
    while (l.proximo()) {
        r.linhaTabela(valoresHtml(v, true));
        total = centavos(total + centavos(lerValor(v(u"TotVal"))));
    }
    r.fecharTabela();
    r.separador();
    r.total(QStringLiteral("TOTAL GERAL DO CAIXA"), dinheiro(total));
    r.fim(true);
}

void graficoCaixaPeriodo(grafico::Relatorio &r, Contexto &ctx)
{
    paginaA4(r, QStringLiteral("Fechamento do caixa por período"), QPageLayout::Landscape);
    const qreal w = larguraPagina(r);
    qreal y = tituloPeriodo(r, ctx, QStringLiteral("FECHAMENTO DO CAIXA POR PERÍODO"), QStringLiteral(" até "));
    // Cliente gets its own caption row 13 units below the column captions, and in each detail row
    // the Cliente field sits at 14, under the columns, so every record takes two rows: the band is
    // 32 high with its rule at 29.
    const qreal yCliente = y + 13;
    r.titulo_.rotulo(0, yCliente, QStringLiteral("Cliente"), arial(8));
    colunas(r, y, colunasGraficas(w, QStringLiteral("##0.00"), true), arial(8), arial(7), 2, 13);
    grafico::Banda &d = r.detalhe;
    d.campo(0, 14, w, QStringLiteral("Cliente"), arial(8));
    d.linha(0, 29, w, 0.5);
    d.altura = 32;
    grafico::Banda &s = r.sumario;
    const grafico::Fonte f = arial(10, true);
    s.rotulo(w - 340, 6, QStringLiteral("TOTAL GERAL DO CAIXA :"), f);
    // The sum box is 160 wide starting at w − 160, so with AlignRight the total ends at the page
    // width; the label starts 180 units further left. The engine adds TotVal from each detail row
    // because this Soma is in the summary band.
    grafico::Elemento &t = s.soma(w - 160, 6, 160, QStringLiteral("TotVal"), QStringLiteral("R$ #,##0.00"), f);
    t.alinhamento = Qt::AlignRight;
    s.altura = 26;
    rodapePaginas(r);
}

// ---------------------------------------------------------------- 42_0

void textoCaixaCliente(RelatorioTexto &r, Contexto &ctx)
{
    cabecalhoPeriodo(r, ctx, QStringLiteral("FECHAMENTO   DO   CAIXA   POR   CLIENTE"), 24,
                     QStringLiteral("Cliente : ") + codigoNome(ctx));
    const Campo v{*ctx.linhas};
    const QStringList titulo{
        QStringLiteral("|    Data    | OS. Num. |Forma de Pag.|Hora saida|Hora inic.|Hora final|Tot.horas|Val.hora|HorasN|"
                       "Hor.50%|Hor.100%|  Valor N | Valor 50%|Valor 100%|Val.Tot.OS|")};
    // Here each record is a single line, with the payment form inside the row and no client
    // column; the client appears once, in the header.
    tabelaTexto(r, *ctx.linhas, 22, 24, titulo, [&] {
        const QString totVal = v(u"TotVal");
        r.linha(Montagem().t("| ").esq(v(u"Data"), 10).t(" |").esq(v(u"Comanda"), 10).t("|").esq(v(u"Pagamento"), 13)
                .t("|  ").dir(v(u"Hora1"), 6).t("  |  ").dir(v(u"Hora2"), 6).t("  |  ").dir(v(u"Hora3"), 6).t("  |  ")
                .dir(v(u"Hora4"), 6).t(" |").dir(dinheiro(v(u"Valor")), 8).t("|").dir(v(u"TotHorN"), 6).t("| ")
                .dir(v(u"TotHor50"), 6).t("| ").dir(v(u"TotHor100"), 6).t(" |").dir(dinheiro(v(u"ValorN")), 10).t("|")
                .dir(dinheiro(v(u"Valor50")), 10).t("|").dir(dinheiro(v(u"Valor100")), 10).t("|")
                .dir(dinheiro(totVal), 10).t("|"));
        r.somar(totVal);
    });
    r.linha();
    // The hours total is not summed from the rows but taken as text from the screen field
    // totalHoras, printed between blank lines.
    linhaDestaque(r, QStringLiteral("TOTAL GERAL DE HORAS   :") + campoTela(ctx, "totalHoras"));
    r.linha();
    r.total(QStringLiteral("TOTAL GERAL DO CAIXA   :"), dinheiro(r.totalGeral()));
}

void htmlCaixaCliente(RelatorioHtml &r, Contexto &ctx)
{
    r.inicio(QStringLiteral("Fechamento do Caixa por Cliente"));
    r.empresa();
    r.titulo(QStringLiteral("FECHAMENTO DO CAIXA POR CLIENTE"), false);
    r.periodo(campoTela(ctx, "Eddata1"), campoTela(ctx, "Eddata2"));
    r.linha(QStringLiteral("<div align=\"left\">Cliente : ") + escaparHtml(codigoNome(ctx)) + QStringLiteral("</div><br>"));
    r.abrirTabela(1300, colunasHtml(false));
    // Observations are shown only when the Rbimp screen field reads exactly True; any other text,
    // including lower-case true or an empty field, leaves them out.
    const bool obs = campoTela(ctx, "Rbimp") == QLatin1String("True");
    Linhas &l = *ctx.linhas;
    const Campo v{l};
    double total = 0;
    while (l.proximo()) {
        // With observations each row carries an extra left-aligned block with the escaped
        // Observacao text; without them an empty string is passed.
        r.linhaTabela(valoresHtml(v, false), obs ? QStringLiteral("<div align=\"left\">Observacao : ") +
                                                       escaparHtml(v(u"Observacao")) + QStringLiteral("</div>")
                                                 : QString());
        total = centavos(total + centavos(lerValor(v(u"TotVal"))));
    }
    r.fecharTabela();
    r.separador();
    r.total(QStringLiteral("TOTAL GERAL DE HORAS"), campoTela(ctx, "totalHoras"));
    r.total(QStringLiteral("TOTAL GERAL DO CAIXA"), dinheiro(total));
    r.fim();
}

void graficoCaixaCliente(grafico::Relatorio &r, Contexto &ctx)
{
    const bool obs = campoTela(ctx, "Rbimp") == QLatin1String("True");
    // Com a observação é o leiaute 0042_3, de margem direita maior.
    paginaA4(r, QStringLiteral("Fechamento do caixa por cliente"), QPageLayout::Landscape,
             QMarginsF(8, 10, obs ? 10 : 8, 10));
    const qreal w = larguraPagina(r);
    const qreal y = tituloPeriodo(r, ctx, QStringLiteral("FECHAMENTO DO CAIXA POR CLIENTE"), QStringLiteral(" Até "),
                                  QStringLiteral("Cliente : ") + codigoNome(ctx));
    colunas(r, y, colunasGraficas(w, QStringLiteral("#,##0.00"), false), arial(8), arial(8));
    grafico::Banda &d = r.detalhe;
    // Without observations the detail band is 21 high with its rule at 18; with them the
    // Observacao field sits at 17 and yd becomes 33, giving the rule at 34 and height 37. Because
    // the field stretches, the engine moves the rule and the band's bottom down by the wrapped
    // text's extra height.
    qreal yd = 17;
    if (obs) {
        grafico::Elemento &o = d.campo(0, yd, w, QStringLiteral("Observacao"), arial(8));
        o.esticar = true;
        yd += 16;
    }
    d.linha(0, yd + 1, w, 0.5);
    d.altura = yd + 4;
    grafico::Banda &s = r.sumario;
    const grafico::Fonte f = arial(10, true);
    // The hours total is a fixed label built from totalHoras when the layout is made, at the left
    // edge, while the money total is a Soma accumulated over the rows.
    s.rotulo(0, 6, QStringLiteral("TOTAL GERAL DE HORAS : ") + campoTela(ctx, "totalHoras"), f);
    s.rotulo(w - 340, 6, QStringLiteral("TOTAL GERAL DO CAIXA :"), f);
    grafico::Elemento &t = s.soma(w - 160, 6, 160, QStringLiteral("TotVal"), QStringLiteral("R$ #,##0.00"), f);
    t.alinhamento = Qt::AlignRight;
    s.altura = 26;
    rodapePaginas(r);
}

}  // namespace saida::rel
