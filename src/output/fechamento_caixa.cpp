// Fechamentos do caixa por período (41_0) e por cliente (42_0).
#include "formatacao.h"
#include "pecasrelatorio.h"
#include "relatorios.h"

namespace saida::rel {

namespace {

using grafico::arial;

struct Linha {
    const Linhas &l;
    QString operator()(const char *campo) const { return l.texto(QLatin1String(campo)); }
};

// Colunas do HTML dos dois fechamentos; o por período tem também o cliente.
QVector<RelatorioHtml::Coluna> colunasHtml(bool comCliente)
{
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

QStringList valoresHtml(const Linha &v, bool comCliente)
{
    QStringList c{v("Data"), v("Comanda")};
    if (comCliente) c.append(v("Cliente").left(15));
    c += {v("Solicitante"),           horaOuVazio(v("Hora1")),  horaOuVazio(v("Hora2")),
          horaOuVazio(v("Hora3")),    horaOuVazio(v("Hora4")),  horaOuVazio(v("TotHorN")),
          horaOuVazio(v("TotHor50")), horaOuVazio(v("TotHor100")), dinheiro(v("ValorN")),
          dinheiro(v("Valor50")),     dinheiro(v("Valor100")),  dinheiro(v("Seguro")),
          dinheiro(v("TaxaPerim")),   dinheiro(v("PorcTaxa")),  dinheiro(v("Valor")),
          dinheiro(v("TotVal"))};
    return c;
}

// Colunas do gráfico: as mesmas legendas nos dois, com o cliente embaixo.
QVector<ColunaG> colunasGraficas(qreal w, const QString &mascara, bool porcentagemCentrada)
{
    const Qt::Alignment c = Qt::AlignHCenter, d = Qt::AlignRight;
    const qreal u = w / 1047.0;  // larguras desenhadas para A4 deitado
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
    cabecalhoPeriodo(r, ctx, QStringLiteral("FECHAMENTO   DO   CAIXA   POR   PERIODO"), 24);
    r.regua();
    r.paginacao(22, 24, [](RelatorioTexto &t) {
        t.linha(QStringLiteral("|   Data   | OS. Num. | Hor said | Hor inic | Hor final | Tot.horas | Val.hora | Hor.Nor | "
                               "Hor.50% | Hor.100% |  Valor N | Valor 50% | Valor 100% | Val.Tot.OS |"));
        t.linha(esq(QStringLiteral("| Forma de Pag. | Cliente"), 159) + QLatin1Char('|'));
    });
    Linhas &l = *ctx.linhas;
    const Linha v{l};
    while (l.proximo()) {
        r.antesDoRegistro();
        r.linha(QStringLiteral("|") + esq(v("Data"), 10) + QStringLiteral("|") + esq(v("Comanda"), 10) +
                QStringLiteral("|  ") + dir(v("Hora1"), 6) + QStringLiteral("  |  ") + dir(v("Hora2"), 6) +
                QStringLiteral(" |  ") + dir(v("Hora3"), 6) + QStringLiteral("   |  ") + dir(v("Hora4"), 6) +
                QStringLiteral("   | ") + dir(dinheiro(v("Valor")), 8) + QStringLiteral(" |  ") + dir(v("TotHorN"), 6) +
                QStringLiteral(" |  ") + dir(v("TotHor50"), 6) + QStringLiteral(" |  ") + dir(v("TotHor100"), 6) +
                QStringLiteral("  |") + dir(dinheiro(v("ValorN")), 10) + QStringLiteral("|") +
                dir(dinheiro(v("Valor50")), 10) + QStringLiteral(" | ") + dir(dinheiro(v("Valor100")), 10) +
                QStringLiteral(" | ") + dir(dinheiro(v("TotVal")), 10) + QStringLiteral(" |"));
        r.linha(QStringLiteral("| ") + esq(v("Pagamento"), 13) + QStringLiteral(" | ") + esq(v("Cliente"), 60) +
                QString(81, QLatin1Char(' ')) + QStringLiteral("|"));
        r.somar(v("TotVal"));
        r.depoisDoRegistro();
    }
    r.fimDosRegistros();
    r.total(QStringLiteral("TOTAL GERAL DO CAIXA   :"), dinheiro(r.totalGeral()));
}

void htmlCaixaPeriodo(RelatorioHtml &r, Contexto &ctx)
{
    r.inicio(QStringLiteral("Fechamento do Caixa por Periodo"));
    r.empresa();
    r.titulo(QStringLiteral("FECHAMENTO DO CAIXA POR PERIODO"), false);
    r.periodo(campoTela(ctx, "Eddata1"), campoTela(ctx, "Eddata2"));
    r.abrirTabela(1450, colunasHtml(true));
    Linhas &l = *ctx.linhas;
    const Linha v{l};
    double total = 0;
    while (l.proximo()) {
        r.linhaTabela(valoresHtml(v, true));
        total = centavos(total + centavos(lerValor(v("TotVal"))));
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
    r.regua();
    r.paginacao(22, 24, [](RelatorioTexto &t) {
        t.linha(QStringLiteral("|    Data    | OS. Num. |Forma de Pag.|Hora saida|Hora inic.|Hora final|Tot.horas|"
                               "Val.hora|HorasN|Hor.50%|Hor.100%|  Valor N | Valor 50%|Valor 100%|Val.Tot.OS|"));
    });
    Linhas &l = *ctx.linhas;
    const Linha v{l};
    while (l.proximo()) {
        r.antesDoRegistro();
        r.linha(QStringLiteral("| ") + esq(v("Data"), 10) + QStringLiteral(" |") + esq(v("Comanda"), 10) +
                QStringLiteral("|") + esq(v("Pagamento"), 13) + QStringLiteral("|  ") + dir(v("Hora1"), 6) +
                QStringLiteral("  |  ") + dir(v("Hora2"), 6) + QStringLiteral("  |  ") + dir(v("Hora3"), 6) +
                QStringLiteral("  |  ") + dir(v("Hora4"), 6) + QStringLiteral(" |") + dir(dinheiro(v("Valor")), 8) +
                QStringLiteral("|") + dir(v("TotHorN"), 6) + QStringLiteral("| ") + dir(v("TotHor50"), 6) +
                QStringLiteral("| ") + dir(v("TotHor100"), 6) + QStringLiteral(" |") + dir(dinheiro(v("ValorN")), 10) +
                QStringLiteral("|") + dir(dinheiro(v("Valor50")), 10) + QStringLiteral("|") +
                dir(dinheiro(v("Valor100")), 10) + QStringLiteral("|") + dir(dinheiro(v("TotVal")), 10) +
                QStringLiteral("|"));
        r.somar(v("TotVal"));
        r.depoisDoRegistro();
    }
    r.fimDosRegistros();
    r.linha();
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
    const bool obs = campoTela(ctx, "Rbimp") == QLatin1String("True");
    Linhas &l = *ctx.linhas;
    const Linha v{l};
    double total = 0;
    while (l.proximo()) {
        r.linhaTabela(valoresHtml(v, false), obs ? QStringLiteral("<div align=\"left\">Observacao : ") +
                                                       escaparHtml(v("Observacao")) + QStringLiteral("</div>")
                                                 : QString());
        total = centavos(total + centavos(lerValor(v("TotVal"))));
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
    s.rotulo(0, 6, QStringLiteral("TOTAL GERAL DE HORAS : ") + campoTela(ctx, "totalHoras"), f);
    s.rotulo(w - 340, 6, QStringLiteral("TOTAL GERAL DO CAIXA :"), f);
    grafico::Elemento &t = s.soma(w - 160, 6, 160, QStringLiteral("TotVal"), QStringLiteral("R$ #,##0.00"), f);
    t.alinhamento = Qt::AlignRight;
    s.altura = 26;
    rodapePaginas(r);
}

}  // namespace saida::rel
