// Listagem das ordens emitidas (46_0) e relatório totalizador de serviços
// por período (48_0).
#include "nucleo/formatacao.h"
#include "output/pecasrelatorio.h"
#include "output/relatorios.h"

namespace saida::rel {

namespace {

using grafico::arial;

// Any grouping other than exactly "Motoboy", an empty field included, groups by client; the choice
// sets labels and column titles in all three engines.
bool porCliente(const Contexto &ctx) { return campoTela(ctx, "agrupamento") != QLatin1String("Motoboy"); }

// As ordens do rascunho, já pelo código: abrir(código, nome) no começo de
// cada grupo, ordem() em cada linha e fechar(subtotal) no fim do grupo. O
// subtotal soma o SUBTOTAL de cada linha, o mesmo dos três motores; devolve
// o total geral.
double porGrupo(Linhas &l, const std::function<void(const QString &, const QString &)> &abrir,
                const std::function<void()> &ordem, const std::function<void(double)> &fechar)
{
    // Rows must arrive sorted by Codigo: a group closes whenever the code changes, so a code that
    // reappears later opens a second group. For codes A, A, B the calls are abrir(A), ordem,
    // ordem, fechar(subA), abrir(B), ordem, fechar(subB). With no rows there are no callbacks and
    // the total is 0.
    const Campo v{l};
    QString grupo;
    bool aberto = false;
    double sub = 0, total = 0;
    // The grand total grows only when a group closes, and each sum is rounded to cents after every
    // addition so all three engines print the same figures.
    auto fecharGrupo = [&] {
        fechar(sub);
        total = centavos(total + sub);
        sub = 0;
    };
    while (l.proximo()) {
        const QString codigo = v(u"Codigo");
        if (!aberto || codigo != grupo) {
            if (aberto) fecharGrupo();
            aberto = true;
            grupo = codigo;
            // The group's name is taken from its first row.
            abrir(codigo, v(u"Cliente"));
        }
        // ordem runs before the row's SUBTOTAL is added, while that row is still current.
        ordem();
        sub = centavos(sub + lerValor(v(u"SUBTOTAL")));
    }
    // Closes the last group, which no change of code would trigger.
    if (aberto) fecharGrupo();
    return total;
}

}  // namespace

// ---------------------------------------------------------------- 46_0

void textoOrdensEmitidas(RelatorioTexto &r, Contexto &ctx)
{
    cabecalhoPeriodo(r, ctx, QStringLiteral("LISTAGEM   DAS   ORDENS   DE   SERVICOS"), 23);
    const Campo v{*ctx.linhas};
    const QStringList titulo{QStringLiteral(
        "|    Data    |  OS. Num.  | Cliente                                                      | Total horas |")};
    // The title lines are handed to tabelaTexto, whose page callback writes them again on each
    // page.
    tabelaTexto(r, *ctx.linhas, 43, 49, titulo, [&] {
        // Hora4 with no digits prints blank; every column is padded to a fixed width between the
        // bars.
        r.linha(Montagem().t("| ").esq(v(u"Data"), 10).t(" | ").esq(v(u"Comanda"), 10).t(" | ").esq(v(u"Cliente"), 60)
                .t(" |    ").dir(horaOuVazio(v(u"Hora4")), 6).t("   |"));
    });
    // Total hours come from the screen field totalHorasOS, not from adding up the rows.
    linhaDestaque(r, QStringLiteral("TOTAL DE HORAS         : ") + dir(campoTela(ctx, "totalHorasOS"), 6));
}

void htmlOrdensEmitidas(RelatorioHtml &r, Contexto &ctx)
{
    r.inicio(QStringLiteral("Listagem das OS Emitidas"));
    r.empresa();
    r.titulo(QStringLiteral("LISTAGEM DAS OS EMITIDAS"));
    r.periodo(campoTela(ctx, "Eddata1"), campoTela(ctx, "Eddata2"));
    // Column widths 50 + 60 + 500 + 100 add up to the 710 table width.
    r.abrirTabela(710, {{QStringLiteral("Data"), 50},
                        {QStringLiteral("OS No."), 60},
                        {QStringLiteral("Cliente"), 500},
                        {QStringLiteral("Total Horas"), 100}});
    Linhas &l = *ctx.linhas;
    const Campo v{l};
    while (l.proximo()) r.linhaTabela({v(u"Data"), v(u"Comanda"), v(u"Cliente"), horaOuVazio(v(u"Hora4"))});
    r.fecharTabela();
    r.total(QStringLiteral("Total de Horas"), campoTela(ctx, "totalHorasOS"));
    r.fim();
}

void graficoOrdensEmitidas(grafico::Relatorio &r, Contexto &ctx)
{
    paginaA4(r, QStringLiteral("Listagem das ordens de serviços"), QPageLayout::Portrait);
    const qreal w = larguraPagina(r);
    const qreal y = tituloPeriodo(r, ctx, QStringLiteral("LISTAGEM DAS ORDENS DE SERVIÇOS"), QStringLiteral(" até "));
    // The client column takes w - 290, what remains after 90 + 100 + 100, so the four columns fill
    // the page width.
    colunas(r, y,
            {{QStringLiteral("Data"), QStringLiteral("Data"), 90},
             {QStringLiteral("O.S. Nº"), QStringLiteral("Comanda"), 100},
             {QStringLiteral("Cliente"), QStringLiteral("Cliente"), w - 290},
             {QStringLiteral("Total Horas"), QStringLiteral("Hora4"), 100, Qt::AlignRight}},
            arial(10, true), arial(8));
    grafico::Banda &s = r.sumario;
    const grafico::Fonte f = arial(10, true);
    s.linha(0, 2, w);
    // The label starts at w - 300 and the value is right-aligned in the last 120 px.
    linhaSumario(s, 8, w - 300, QStringLiteral("TOTAL DE HORAS :"), w - 120, 120, campoTela(ctx, "totalHorasOS"), f);
    s.altura = 28;
    rodapePaginas(r);
}

// ---------------------------------------------------------------- 48_0

void textoTotalizador(RelatorioTexto &r, Contexto &ctx)
{
    const bool cliente = porCliente(ctx);
    cabecalhoPeriodo(r, ctx, QStringLiteral("RELATORIO TOTALIZADOR DE SERVICOS POR PERIODO"), 19);
    // Na impressora a página conta linhas: 9 depois do cabeçalho, quebra ao chegar a 60.
    int contador = 9;
    auto contar = [&] {
        if (!r.impressora()) return;
        if (++contador == 60) {
            r.formFeed();
            contador = 1;
        }
    };
    auto regua = [&] {
        r.regua();
        contar();
    };
    auto linha = [&](const QString &t) {
        r.linha(t);
        contar();
    };
    const QString rotuloGrupo = cliente ? QStringLiteral("Cliente : ") : QStringLiteral("Motoboy : ");
    const QString colunas =
        cliente ? QStringLiteral("|    Data    | OS Numero  | Forma de Pagamento | Hora saida | Hora inicial | Hora final | "
                                 "Total de horas | Valor por Hora | Valor Total OS |")
                : QStringLiteral("|    Data    | OS Numero  | Forma de Pagamento | Hora saida | Hora inicial | Hora final | "
                                 "Total de horas |  Valor das OS  | Valor OS Fixas |");
    const QString rotuloSub = cliente ? QStringLiteral("                         SUB-TOTAL POR CLIENTE    :")
                                      : QStringLiteral("                         SUB-TOTAL POR MOTOBOY    :");
    const Campo v{*ctx.linhas};
    const double total = porGrupo(
        *ctx.linhas,
        [&](const QString &codigo, const QString &nome) {
            // Each group header takes five counted lines: ruler, name, ruler, column titles,
            // ruler.
            regua();
            linha(esc::G + esc::SO + QStringLiteral(" ") + rotuloGrupo + codigo + QStringLiteral(" - ") + nome +
                  esc::DC4 + esc::H);
            regua();
            linha(colunas);
            regua();
        },
        [&] {
            // Each row shows Valor and TotVal, while the subtotal adds the row's SUBTOTAL inside
            // porGrupo.
            linha(Montagem().t("| ").esq(v(u"Data"), 10).t(" | ").esq(v(u"Comanda"), 10).t(" | ")
                    .esq(v(u"Pagamento"), 13).t("      |   ").esq(v(u"Hora1"), 6).t("   |    ").esq(v(u"Hora2"), 6).t("    |   ")
                    .esq(v(u"Hora3"), 6).t("   |     ").esq(v(u"Hora4"), 6).t("     |    ").dir(dinheiro(v(u"Valor")), 8)
                    .t("    |   ").dir(dinheiro(v(u"TotVal")), 10).t("   |"));
        },
        [&](double sub) {
            regua();
            linha(esc::G + esc::SO + rotuloSub + dir(dinheiro(sub), 10) + esc::DC4 + esc::H);
        });
    regua();
    linha(esc::G + esc::SO + QStringLiteral("                         TOTAL GERAL DOS SERVICOS :") +
          dir(dinheiro(total), 10) + esc::DC4 + esc::H);
}

void htmlTotalizador(RelatorioHtml &r, Contexto &ctx)
{
    const bool cliente = porCliente(ctx);
    r.inicio(QStringLiteral("Relatorio Totalizador de Servicos"));
    r.empresa();
    r.titulo(QStringLiteral("RELATORIO TOTALIZADOR DE SERVIÇOS"));
    r.periodo(campoTela(ctx, "Eddata1"), campoTela(ctx, "Eddata2"));
    // Widths 50 + 60 + 5 x 100 + 100 + 150 add up to 860, the width passed to abrirTabela.
    const QVector<RelatorioHtml::Coluna> cols{
        {QStringLiteral("Data"), 50},
        {QStringLiteral("OS No."), 60},
        {QStringLiteral("Forma Pagamento"), 100},
        {QStringLiteral("Hora Saida"), 100},
        {QStringLiteral("Hora Inicial"), 100},
        {QStringLiteral("Hora Final"), 100},
        {QStringLiteral("Total de Horas"), 100},
        {cliente ? QStringLiteral("Valor por Hora") : QStringLiteral("Valor das OS"), 100},
        {cliente ? QStringLiteral("Valor Total OS") : QStringLiteral("Valor OS Fixas"), 150, true}};
    const QString rotulo = cliente ? QStringLiteral("Cliente : ") : QStringLiteral("Motoboy : ");
    const QString rotuloSub = cliente ? QStringLiteral("SUB-TOTAL POR CLIENTE") : QStringLiteral("SUB-TOTAL POR MOTOBOY");
    const Campo v{*ctx.linhas};
    const double total = porGrupo(
        *ctx.linhas,
        [&](const QString &codigo, const QString &nome) {
            r.linha(QStringLiteral("<div align=\"left\">") + rotulo + escaparHtml(codigo + QStringLiteral(" - ") + nome) +
                    QStringLiteral("</div><br>"));
            // Each group gets its own table, opened here and closed before its subtotal.
            r.abrirTabela(860, cols);
        },
        [&] {
            r.linhaTabela({v(u"Data"), v(u"Comanda"), v(u"Pagamento"), v(u"Hora1"), v(u"Hora2"), v(u"Hora3"),
                           v(u"Hora4"), dinheiro(v(u"Valor")), dinheiro(v(u"TotVal"))});
        },
        [&](double sub) {
            r.fecharTabela();
            r.total(rotuloSub, dinheiro(sub));
        });
    r.total(QStringLiteral("TOTAL GERAL DOS SERVICOS"), dinheiro(total));
    r.fim();
}

void graficoTotalizador(grafico::Relatorio &r, Contexto &ctx)
{
    const bool cliente = porCliente(ctx);
    paginaA4(r, QStringLiteral("Relatório Totalizador de Serviços"), QPageLayout::Portrait);
    const qreal w = larguraPagina(r);
    tituloPeriodo(r, ctx, QStringLiteral("Relatório Totalizador de Serviços"), QStringLiteral(" até "), QString(), true);

    // The grouping engine breaks on Codigo like porGrupo; its header shows the code and the
    // Cliente field as the name for both groupings.
    grafico::Grupo g;
    g.campo = QStringLiteral("Codigo");
    grafico::Banda &c = g.cabecalho;
    c.linha(0, 4, w);
    c.rotulo(0, 10, cliente ? QStringLiteral("Cliente : ") : QStringLiteral("Motoboy : "), arial(10, true));
    c.campo(80, 10, 60, QStringLiteral("Codigo"), arial(10, true));
    c.rotulo(140, 10, QStringLiteral("-"), arial(10, true));
    c.campo(152, 10, w - 152, QStringLiteral("Cliente"), arial(10, true));
    c.linha(0, 30, w);
    const grafico::Fonte f9 = arial(9);
    struct Col {
        const char *titulo;
        const char *campo;
        qreal larg;
        const char *mascara;
    };
    const QString tValor = cliente ? QStringLiteral("Val. por hora") : QStringLiteral("Valor das OS");
    const QString tTotal = cliente ? QStringLiteral("Val. Tot. da OS.") : QStringLiteral("Val. OS Fixas");
    // Fixed widths add up to 614, so the last column, w - 614, takes the rest of the page width.
    const QVector<ColunaG> cols{
        {QStringLiteral("Data"), QStringLiteral("Data"), 68},
        {QStringLiteral("O.S. Nº."), QStringLiteral("Comanda"), 72},
        {QStringLiteral("Forma Pag."), QStringLiteral("Pagamento"), 70},
        {QStringLiteral("Hora saída"), QStringLiteral("Hora1"), 60, Qt::AlignHCenter},
        {QStringLiteral("Hora inicial"), QStringLiteral("Hora2"), 64, Qt::AlignHCenter},
        {QStringLiteral("Hora final"), QStringLiteral("Hora3"), 60, Qt::AlignHCenter},
        {QStringLiteral("Tot. horas"), QStringLiteral("Hora4"), 60, Qt::AlignHCenter},
        {tValor, QStringLiteral("Valor"), 80, Qt::AlignRight, QStringLiteral("##0.00")},
        {QStringLiteral("Tx. Perimetro"), QStringLiteral("Taxa"), 80, Qt::AlignRight, QStringLiteral("##0.00")},
        {tTotal, QStringLiteral("Totval"), w - 614, Qt::AlignRight, QStringLiteral("##0.00")}};
    qreal x = 0;
    grafico::Banda &d = r.detalhe;
    // One pass puts each title in the group header at y 36 and the matching field in the detail
    // band at y 3, both with the same x and width.
    for (const ColunaG &col : cols) {
        grafico::Elemento &e = c.rotulo(x, 36, col.titulo, f9);
        e.ret.setWidth(col.largura);
        e.alinhamento = col.alinhamento;
        grafico::Elemento &dc = d.campo(x, 3, col.largura, col.campo, f9, col.mascara);
        dc.alinhamento = col.alinhamento;
        x += col.largura;
    }
    c.linha(0, 54, w);
    c.altura = 58;
    d.linha(0, 19, w, 0.5);
    d.altura = 21;
    // Subtotal e total somam o mesmo que o texto e o HTML (SUBTOTAL da linha).
    grafico::Banda &rg = g.rodape;
    rg.rotulo(w - 380, 6, cliente ? QStringLiteral("SUB-TOTAL POR CLIENTE :") : QStringLiteral("SUB-TOTAL POR MOTOBOY :"),
              arial(10, true));
    // The sum is right-aligned in a 160 px box ending at the page width.
    rg.soma(w - 160, 6, 160, QStringLiteral("SUBTOTAL"), QStringLiteral("#,##0.00"), arial(10)).alinhamento = Qt::AlignRight;
    rg.altura = 28;
    r.grupos.append(g);
    grafico::Banda &s = r.sumario;
    s.linha(0, 2, w);
    s.rotulo(w - 380, 8, QStringLiteral("TOTAL GERAL DOS SERVIÇOS:"), arial(10, true));
    s.soma(w - 160, 8, 160, QStringLiteral("SUBTOTAL"), QStringLiteral("#,##0.00"), arial(10, true)).alinhamento =
        Qt::AlignRight;
    s.altura = 30;
    rodapePaginas(r);
}

}  // namespace saida::rel
