// Duplicatas/faturas em aberto, pagas e emitidas, por período (49_01, 4a_01,
// 4b_01) e por cliente (49_02, 4a_02, 4b_02): as seis chaves são um relatório
// só, que muda de coluna de data, títulos e total.
#include "nucleo/formatacao.h"
#include "output/pecasrelatorio.h"
#include "output/relatorios.h"

namespace saida::rel {

namespace {

using grafico::arial;

// Converts the UTF-8 literals used below, several of which carry accented letters.
QString u(const char *s) { return QString::fromUtf8(s); }

// The enum values index kEspec directly, so the order of the rows in kEspec must follow this
// order.
enum Tipo { Aberto, Pagas, Emitidas };

// One of the six keys. tipo selects the date column and total texts in kEspec. cliente adds the
// customer line and drops the customer column.
struct Membro {
    Tipo tipo;
    bool cliente;
    const char *tituloHtml, *cabecalhoHtml, *relatorioGrafico, *tituloGrafico;
};

// Os textos de cada tipo (data, títulos e total) nos três motores.
struct Espec {
    // Per type: the record field holding the date, the printer title, and the date caption in each
    // engine, plus the total label.
    const char *campoData, *tituloTexto, *legendaTexto, *legendaHtml, *legendaGrafico, *total;
};
// Rows follow the Tipo order: due date for Aberto, payment date for Pagas, issue date for
// Emitidas.
const Espec kEspec[] = {
    {"DTVENC", "                        D U P I C A T A S    E M    A B E R T O", "| Data Vencimento ",
     "Vencimento", "Data Venc.", "TOTAL DE DUPLICATAS EM ABERTO : "},
    {"DtPag", "                            D U P I C A T A S     P A G A S", "| Data Pagamento  ", "Pagamento",
     "Data Pag.", "TOTAL DE DUPLICATAS PAGAS : "},
    {"DTEMISSAO", "                         D U P I C A T A S     E M I T I D A S", "|   Data Emissao  ",
     "Emissão", "Data Emis.", "TOTAL DE DUPLICATAS EMITIDAS : "},
};

// One constant per key. The DUPLICATAS macro at the end binds each one to its three public
// functions.
const Membro k49_01{Aberto, false, "Relatorio de Duplicatas/Faturas em Aberto por Período",
                    "RELATORIO DE DUPLICATAS/FATURAS WM ABERTO POR PERIODO", "Duplicatas em aberto por período",
                    "DUPLICATAS EM ABERTO POR PERÍODO"};
const Membro k49_02{Aberto, true, "Relatorio de Duplicatas/Faturas em Aberto por Cliene",
                    "RELATORIO DE DUPLICATAS/FATURAS EM ABERTO POR CLIENTE", "Duplicatas em aberto por  cliente",
                    "DUPLICATAS EM ABERTO POR CLIENTE"};
const Membro k4a_01{Pagas, false, "Relatorio de Duplicatas/Faturas Pagas por Periodo",
                    "RELATORIO DE DUPLICATAS/FATURAS PAGAS POR PERIODO", "Duplicatas pagas por período",
                    "DUPLICATAS PAGAS POR PERÍODO"};
const Membro k4a_02{Pagas, true, "Relatorio de Duplicatas/Faturas Pagas por Cliente",
                    "RELATORIO DE DUPLICATAS/FATURAS PAGAS POR CLIENE", "Duplicatas pagas por  cliente",
                    "DUPLICATAS PAGAS POR CLIENTE"};
const Membro k4b_01{Emitidas, false, "Relatorio de Duplicatas/Faturas Emitidas por Periodo",
                    "RELATORIO DE DUPLICATAS/FATURAS EMITIDAS POR PERIODO", "Duplicatas emitidas por período",
                    "DUPLICATAS EMITIDAS POR PERÍODO"};
const Membro k4b_02{Emitidas, true, "Relatorio de Duplicatas/Faturas Emitidas por Cliente",
                    "RELATORIO DE DUPLICATAS/FATURAS EMITIDAS POR PERIODO", "Duplicatas emitidas por  cliente",
                    "DUPLICATAS EMITIDAS POR CLIENTE"};

// Shared by the text header, the HTML line and the graphic title of the per-customer variants.
QString clienteTela(const Contexto &ctx)
{
    return u("Cliente : ") + codigoNome(ctx);
}

// The period line uses screen fields Eddata1 and Eddata2. The records come from ctx.linhas and are
// read through Campo, which looks up each field position on the first record only.
void texto(RelatorioTexto &r, Contexto &ctx, const Membro &m)
{
    const Espec &e = kEspec[m.tipo];
    r.cabecalho(u(e.tituloTexto), 0);
    r.linha();
    r.linha(esc::G + esc::SO + u("                       PERIODO DE: ") + campoTela(ctx, "Eddata1") + u("    ATE: ") +
            campoTela(ctx, "Eddata2") + esc::DC4 + esc::H);
    if (m.cliente) {
        r.linha();
        r.linha(clienteTela(ctx));
    }
    r.regua();
    // The per-period header adds a Customer column. Its rows fill that column with the code in 6,
    // " - ", the name in 60 and 27 spaces.
    const QString cabecalho =
        m.cliente ? u(e.legendaTexto) + u("| Duplicata No. | Valor Parcela | Parcela |")
                  : u(e.legendaTexto) + u("| Duplicata No. | Cliente") + QString(89, QLatin1Char(' ')) +
                        u("| Valor Parcela | Parcela |");
    // With the customer line printed, the record counts per page drop by two: 43 and 49 instead of
    // 45 and 51. The lambda reprints the column header on each page.
    r.paginacao(m.cliente ? 43 : 45, m.cliente ? 49 : 51, [cabecalho](RelatorioTexto &t) { t.linha(cabecalho); });
    Linhas &l = *ctx.linhas;
    const Campo v{l};
    double total = 0;
    while (l.proximo()) {
        r.antesDoRegistro();
        const QString data = u("|    ") + esq(v(e.campoData), 10) + u("   |   ") + dir(v("DUPLICATA"), 10);
        const QString valor = dir(dinheiro(v("VALOR")), 10);
        if (m.cliente)
            r.linha(data + u("  |   ") + valor + u("  |    ") + dir(v("PARCELA"), 2) + u("   |"));
        else
            r.linha(data + u("  | ") + esq(v("CODCLI"), 6) + u(" - ") + esq(v("CLIENTE"), 60) +
                    QString(27, QLatin1Char(' ')) + u("|   ") + valor + u("  |    ") + dir(v("PARCELA"), 2) +
                    u("   |"));
        // The total is built from the parsed VALOR, not from the formatted text. It passes through
        // centavos after every addition.
        total = centavos(total + lerValor(v("VALOR")));
        r.depoisDoRegistro();
    }
    r.fimDosRegistros();
    linhaDestaque(r, u(e.total) + dir(dinheiro(total), 10));
}

// Cells are appended in the same order as the columns: date, number, customer (per period only),
// value, installment. The table is 300 wide per customer and 800 per period.
void html(RelatorioHtml &r, Contexto &ctx, const Membro &m)
{
    const Espec &e = kEspec[m.tipo];
    r.inicio(u(m.tituloHtml));
    r.empresa();
    r.titulo(u(m.cabecalhoHtml));
    r.periodo(campoTela(ctx, "Eddata1"), campoTela(ctx, "Eddata2"));
    if (m.cliente) r.linha(u("<div align=\"left\">") + clienteTela(ctx).toHtmlEscaped() + u("</div><br>"));
    QVector<RelatorioHtml::Coluna> cols{{u(e.legendaHtml), 80}, {u("Duplicata No."), 80}};
    if (!m.cliente) cols.append({u("Cliente"), 500});
    cols.append({u("Valor"), 80, true});
    cols.append({u("Parcela"), 60});
    r.abrirTabela(m.cliente ? 300 : 800, cols);
    Linhas &l = *ctx.linhas;
    const Campo v{l};
    double total = 0;
    while (l.proximo()) {
        QStringList c{v(e.campoData), v("DUPLICATA")};
        if (!m.cliente) c << v("CLIENTE");
        c << dinheiro(v("VALOR")) << v("PARCELA");
        r.linhaTabela(c);
        total = centavos(total + lerValor(v("VALOR")));
    }
    r.fecharTabela();
    r.linha(u("<div align=\"left\">") + u(e.total) + dinheiro(total) + u("</div><br>"));
    r.fim();
}

// The page starts as A4 portrait through paginaA4, then the paper is switched to Letter before the
// width is read, so w reflects Letter.
void graficoDup(grafico::Relatorio &r, Contexto &ctx, const Membro &m)
{
    const Espec &e = kEspec[m.tipo];
    paginaA4(r, u(m.relatorioGrafico), QPageLayout::Portrait);
    r.pagina.papel = grafico::Papel::Carta;
    const qreal w = larguraPagina(r);
    const qreal y = tituloPeriodo(r, ctx, u(m.tituloGrafico), u(" até "), m.cliente ? clienteTela(ctx) : QString());
    // Nestes relatórios a linha dos telefones do cabeçalho diz "Telefones".
    for (grafico::Elemento &el : r.titulo_.elementos)
        if (el.tipo == grafico::Tipo::Rotulo && el.texto.startsWith(ctx.empresa.cep1 + u(" - Telefone : (")))
            el.texto.replace(ctx.empresa.cep1.size(), 14, u(" - Telefones : "));
    // O por cliente das emitidas traz a legenda por extenso.
    const QString legenda = m.tipo == Emitidas && m.cliente ? u("Data Emissão") : u(e.legendaGrafico);
    // The fixed widths sum to 110 + 100 + 110 + 80 = 400, so the per-period customer column takes
    // exactly the rest of the page width.
    QVector<ColunaG> cols{{u("Duplicata nº"), u("DUPLICATA"), 110}};
    if (!m.cliente) cols.append({u("Cliente"), u("CLIENTE"), w - 400});
    cols.append({legenda, u(e.campoData), 100});
    cols.append({u("Valor"), u("VALOR"), 110, Qt::AlignRight, u("##0.00")});
    cols.append({u("Parcela"), u("PARCELA"), 80, Qt::AlignHCenter});
    colunas(r, y, cols, arial(10, true), arial(8));
    grafico::Banda &s = r.sumario;
    s.linha(0, 2, w);
    // Trimming only removes the trailing space; the colon stays. The sum of VALOR sits in a
    // 200-wide box at the right edge, with the label 230 further left.
    const QString rotulo = u(e.total).trimmed();
    s.rotulo(w - 430, 8, rotulo, arial(10, true));
    s.soma(w - 200, 8, 200, u("VALOR"), u("R$ #,##0.00"), arial(10, true)).alinhamento = Qt::AlignRight;
    s.altura = 28;
    rodapePaginas(r);
}

}  // namespace

// Generates the three public functions declared in relatorios.h for each key, all forwarding to
// the shared bodies with that key's Membro.
#define DUPLICATAS(nome, membro)                                                                 \
    void texto##nome(RelatorioTexto &r, Contexto &ctx) { texto(r, ctx, membro); }             \
    void html##nome(RelatorioHtml &r, Contexto &ctx) { html(r, ctx, membro); }                \
    void grafico##nome(grafico::Relatorio &r, Contexto &ctx) { graficoDup(r, ctx, membro); }
DUPLICATAS(DuplicatasAbertoPeriodo, k49_01)
DUPLICATAS(DuplicatasAbertoCliente, k49_02)
DUPLICATAS(DuplicatasPagasPeriodo, k4a_01)
DUPLICATAS(DuplicatasPagasCliente, k4a_02)
DUPLICATAS(DuplicatasEmitidasPeriodo, k4b_01)
DUPLICATAS(DuplicatasEmitidasCliente, k4b_02)
#undef DUPLICATAS

}  // namespace saida::rel
