// Recibo do cliente (22_0): uma ou duas vias em texto para a matricial, em
// HTML e nos dois formulários gráficos (carbonado e folha carta).
#include "output/recibo.h"

#include "nucleo/formatacao.h"
#include "output/cobrancapix.h"
#include "output/impdeskjet.h"

#include <QDir>
#include <QFileInfo>

namespace saida::rel {

namespace {

// Pads text lines to fixed columns: esp(136) before the receipt number makes it start at column
// 137.
QString esp(int n) { return QString(n, QLatin1Char(' ')); }
// Repeats the entity text n times so that an empty HTML value still keeps some width after its
// label.
QString nbsp(int n) { return QStringLiteral("&nbsp").repeated(n); }

// Reads a screen or customer field straight from ctx by name on every call, with no position
// cache.
struct Campos {
    const Contexto &ctx;
    QString operator()(const char *nome) const { return ctx.campo(QLatin1String(nome)); }
};

// Two copies only when the field Ed2 is exactly "True"; any other text, including an empty one,
// gives a single copy.
bool duasVias(const Contexto &ctx) { return ctx.campo(QStringLiteral("Ed2")) == QLatin1String("True"); }

// Each engine calls this once per report, and the same charge text goes into every copy it prints.
QString cobranca(const Contexto &ctx)
{
    return cobrancaPix(ctx.empresa, ctx.campo(QStringLiteral("Edvalor")), ctx.campo(QStringLiteral("Edrecibo")));
}

// Fixed-width padding keeps the printer columns aligned: the address takes 50 columns, the
// district 30, the city 30, the document 18 and the place 60.
void viaTexto(RelatorioTexto &r, const Campos &v)
{
    r.cabecalho(QStringLiteral("R E C I B O"), 34);
    r.regua();
    r.linha(esp(136) + QStringLiteral("Recibo No. : ") + v("Edrecibo"));
    r.linha();
    r.linha(QStringLiteral("Recebemos de : ") + v("Edcliente"));
    r.linha();
    r.linha(QStringLiteral("Endereco: ") + esq(v("ENDERECO1"), 50) + QStringLiteral(" - Bairro: ") +
            esq(v("BAIRRO1"), 30) + QStringLiteral(" - Cidade: ") + esq(v("CIDADE1"), 30) +
            QStringLiteral(" - Estado: ") + v("UF1"));
    r.linha(QStringLiteral("CNPJ / CPF : ") + esq(v("Edcnpj"), 18) + QStringLiteral("    Inscricao Estadual / RG : ") +
            v("Edinscest") + QStringLiteral("     Telefone : ") + v("TELEFONE1_1"));
    r.linha();
    r.linha(QStringLiteral("A quantia de R$ ") + v("Edvalor") + QStringLiteral(" - ") + v("Edextenso"));
    r.linha();
    r.linha(QStringLiteral("Referente a : ") + v("Edref"));
    r.linha();
    r.linha(QStringLiteral("Local : ") + esq(v("Edlocal"), 60) + QStringLiteral(" - Data : ") + v("Eddata"));
    r.linha();
    // 105 spaces followed by 54 underscores put the signature rule in columns 106 to 159.
    r.linha(esp(105) + QString(54, QLatin1Char('_')));
    // The caption is wrapped in the same control codes used around highlighted totals.
    r.linha(esc::G + esc::SO + esp(56) + QStringLiteral("ASSINATURA E CARIMBO") + esc::DC4 + esc::H);
}

void viaHtml(RelatorioHtml &r, const Campos &v, const QString &pix)
{
    const auto x = escaparHtml;
    // An empty address, district, city, phone or document becomes n entities, so the label is not
    // followed directly by the next separator.
    auto ou = [&](const char *campo, int n) { return v(campo).isEmpty() ? nbsp(n) : x(v(campo)); };
    r.empresa();
    r.titulo(QStringLiteral("RECIBO"));
    r.linha(QStringLiteral("<div align=\"right\">Recibo No.: ") + x(v("Edrecibo")) + QStringLiteral("</div><br>"));
    r.linha(QStringLiteral("Recebemos de ") + x(v("Edcliente")) + QStringLiteral(" <br>"));
    r.separador();
    r.linha(QStringLiteral("Endereço : ") + ou("ENDERECO1", 40) + QStringLiteral(" - Bairro : ") + ou("BAIRRO1", 10) +
            QStringLiteral(" - Cidade : ") + ou("CIDADE1", 10) + QStringLiteral(" - UF : ") + x(v("UF1")) +
            QStringLiteral(" <br>"));
    r.separador();
    r.linha(QStringLiteral("Telefone : ") + ou("TELEFONE1_1", 10) + QStringLiteral(" - C.N.P.J. / C.P.F. : ") +
            ou("Edcnpj", 10) + QStringLiteral(" - Inscrição Estadual / R.G. : ") + x(v("Edinscest")) +
            QStringLiteral(" <br>"));
    r.separador();
    r.linha(QStringLiteral("A quantia de ") + x(v("Edvalor")) + QStringLiteral(" - ") + x(v("Edextenso")) +
            QStringLiteral(" <br>"));
    r.separador();
    r.linha(QStringLiteral("Referente à ") + x(v("Edref")) + QStringLiteral(" <br>"));
    r.separador();
    r.linha(QStringLiteral("Local ") + x(v("Edlocal")) + QStringLiteral(" <br>"));
    r.separador();
    r.linha(QStringLiteral("<div align=\"right\">Data : ") + x(v("Eddata")) + QStringLiteral("</div><br>"));
    // Three separators leave room to sign above the rule.
    for (int i = 0; i < 3; ++i) r.separador();
    r.linha(QStringLiteral("<hr Width=40% Align=Right Noshade>"));
    r.linha(QStringLiteral("<div align=\"right\">ASSINATURA E CARIMBO DO CLIENTE</div><br>"));
    htmlPix(r, pix);
    r.credito();
}

// ---- gráfico ----

using grafico::arial;
using grafico::mm;

// Width of one copy. It is used for the top rule, the wrapping width of the amount line and the
// length of the dotted cut line.
const qreal kLarguraVia = 190.5;  // mm

// Uma via a partir de y0 (mm); 'segunda' é a de baixo da folha de duas vias.
// Devolve onde fica a linha de corte, a partir do topo da via.
qreal viaGrafica(grafico::Banda &b, const Contexto &ctx, qreal y0, bool segunda, const QString &pix)
{
    const Campos v{ctx};
    const grafico::Fonte f10 = arial(10);
    // Positions are in mm relative to the copy's top y0, so the second copy reuses every offset
    // unchanged.
    auto rot = [&](qreal x, qreal y, const QString &t, const grafico::Fonte &f) -> grafico::Elemento & {
        return b.rotulo(mm(x), mm(y0 + y), t, f);
    };
    // Right-aligns text to end at borda. The box is the measured text width plus 2, placed that
    // far left of the border, and aligned right inside.
    auto direita = [&](qreal borda, qreal y, const QString &t, const grafico::Fonte &f) {
        const qreal larg = grafico::largura(f, t) + 2;
        grafico::Elemento &e = b.rotulo(mm(borda) - larg, mm(y0 + y), t, f);
        e.ret.setWidth(larg);
        e.alinhamento = Qt::AlignRight;
    };

    // Company block in a 38.4 by 17.2 mm box, 6.3 mm below the copy top.
    blocoEmpresaDocumento(b, ctx, QRectF(0, y0 + 6.3, 38.4, 17.2), 40.5, y0 + 4.2);

    rot(75.1, 27.0, QStringLiteral("R E C I B O"), arial(20, true));
    b.linha(0, mm(y0 + 36.0), mm(kLarguraVia));
    direita(189.2, 37.8, QStringLiteral("Recibo Nº. : ") + v("Edrecibo"), arial(10, true));
    rot(0, 44.2, QStringLiteral("Recebemos de : ") + v("Edcliente"), f10);
    rot(0, 49.7, QStringLiteral("Endereço : ") + v("ENDERECO1"), f10);
    // On the lower copy the phone label starts 2.1 mm further right.
    rot(segunda ? 152.4 : 150.3, 49.7, QStringLiteral("Telefone : ") + v("TELEFONE1_1"), f10);
    rot(0, 55.0, QStringLiteral("Bairro : ") + v("BAIRRO1"), f10);
    rot(85.2, 55.0, QStringLiteral("Cidade : ") + v("CIDADE1"), f10);
    rot(171.5, 55.0, QStringLiteral("UF : ") + v("UF1"), f10);
    rot(0, 60.6, QStringLiteral("C.N.P.J./C.P.F. : ") + v("Edcnpj"), f10);
    rot(85.2, 60.6, QStringLiteral("Inscrição Estadual/R.G. : ") + v("Edinscest"), f10);

    // O valor por extenso nunca é cortado: o que não cabe na largura da via
    // passa para a linha de baixo, e o resto da via desce junto.
    const QStringList valor = quebrarTexto(
        QStringLiteral("A quantia de R$ ") + v("Edvalor") + QStringLiteral(" - ") + v("Edextenso"), f10, mm(kLarguraVia));
    // Each wrapped amount line adds 4.5 mm. With three lines, desce = 9, so "Referente" moves from
    // 72.0 to 81.0 mm. quebrarTexto returns at least one line, so desce is never negative.
    const qreal passo = 4.5;
    for (int i = 0; i < valor.size(); ++i) rot(0, 66.4 + passo * i, valor[i], f10);
    const qreal desce = passo * (valor.size() - 1);
    rot(0, 72.0 + desce, QStringLiteral("Referente à ") + v("Edref"), f10);
    rot(0, 77.5 + desce, QStringLiteral("Local : ") + v("Edlocal"), f10);
    direita(188.4, 77.5 + desce, QStringLiteral("Data : ") + v("Eddata"), f10);

    // Without PIX the cut sits 102.9 mm below the copy top. With PIX the QR starts at 84.5 +
    // desce, and the cut moves down if the QR plus a 2 mm gap reaches past 102.9.
    qreal corte = 102.9;
    if (!pix.isEmpty()) {
        // À esquerda da assinatura, abaixo do local: a via cresce o que o QR pede.
        const qreal topo = 84.5 + desce;
        graficoPix(b, pix, 0, y0 + topo, 105);
        corte = qMax(corte, topo + kAlturaPixMm + 2);
    }

    // A signature rule 79.4 mm long from x 109.8 mm ends at 189.2 mm, the same right edge as the
    // receipt number.
    b.linha(mm(109.8), mm(y0 + 93.4), mm(79.4));
    rot(122.2, 93.9, QStringLiteral("ASSINATURA DO RESPONSÁVEL"), f10);
    // Linha pontilhada de corte, feita de traços curtos.
    for (qreal x = 0; x < kLarguraVia; x += 2) b.linha(mm(x), mm(y0 + corte), mm(1), 0.5);
    // graficoRecibo adds this offset to y0 to place the second copy and to size the band.
    return corte;
}

}  // namespace

// Greedy wrap. Each piece is a run of spaces plus the next word, so "A quantia  de" splits into
// "A", " quantia", "  de". A piece that overflows a non-empty line closes that line and starts the
// next one.
QStringList quebrarTexto(const QString &texto, const grafico::Fonte &f, qreal larguraMaxima)
{
    QStringList linhas;
    QString atual;
    // Separa nos espaços mas guarda os espaços do texto (o extenso tem duplos).
    int i = 0;
    while (i < texto.size()) {
        int j = i;
        while (j < texto.size() && texto[j] == QLatin1Char(' ')) ++j;
        while (j < texto.size() && texto[j] != QLatin1Char(' ')) ++j;
        const QString pedaco = texto.mid(i, j - i);
        // The emptiness test keeps an oversized first word on its own line instead of emitting an
        // empty line before it.
        if (!atual.isEmpty() && grafico::largura(f, atual + pedaco) > larguraMaxima) {
            linhas << atual;
            // Trimming drops the separating spaces so that the new line starts with the word
            // itself.
            atual = pedaco.trimmed();
        } else {
            atual += pedaco;
        }
        i = j;
    }
    // The last line is appended unconditionally, so empty input gives one empty string, never an
    // empty list.
    linhas << atual;
    return linhas;
}

// The ruler follows each copy, four blank lines separate the two copies, and the PIX block is
// printed once after both.
void textoRecibo(RelatorioTexto &r, Contexto &ctx)
{
    const Campos v{ctx};
    viaTexto(r, v);
    r.regua();
    if (duasVias(ctx)) {
        for (int i = 0; i < 4; ++i) r.linha();
        viaTexto(r, v);
        r.regua();
    }
    textoPix(r, cobranca(ctx));
}

// The charge is computed once and passed to each copy. The document is closed with explicit body
// and html end tags.
void htmlRecibo(RelatorioHtml &r, Contexto &ctx)
{
    const Campos v{ctx};
    const QString pix = cobranca(ctx);
    r.inicio(QStringLiteral("Recibo"));
    viaHtml(r, v, pix);
    if (duasVias(ctx)) viaHtml(r, v, pix);
    r.linha(QStringLiteral("</body>"));
    r.linha(QStringLiteral("</html>"));
}

// Both copies are drawn into the title band, whose height is set to cover them.
void graficoRecibo(grafico::Relatorio &r, Contexto &ctx)
{
    r.titulo = QStringLiteral("Recibo do cliente");
    grafico::Banda &b = r.titulo_;
    const QString pix = cobranca(ctx);
    // Cada via vai até 1,1 mm abaixo do seu corte; a segunda começa 5,6 mm
    // abaixo do corte da primeira (108,5 mm sem o PIX).
    if (duasVias(ctx)) {
        r.pagina.papel = grafico::Papel::Carta;
        r.pagina.margensMm = QMarginsF(10, 10, 10, 10);
        // The first copy must be drawn first, because its cut fixes where the second starts.
        // Without PIX: 102.9 + 5.6 = 108.5, and the band height is 108.5 + 102.9 + 1.1 = 212.5 mm.
        const qreal segunda = viaGrafica(b, ctx, 0, false, pix) + 5.6;
        b.altura = mm(segunda + viaGrafica(b, ctx, segunda, true, pix) + 1.1);
    } else {
        // A single copy uses a custom 215.9 by 140 mm page with an 8 mm left margin. Its band
        // height is 102.9 + 1.1 = 104.0 mm without PIX.
        r.pagina.papel = grafico::Papel::Personalizado;
        r.pagina.tamanhoMm = QSizeF(215.9, 140);
        r.pagina.margensMm = QMarginsF(8, 10, 10, 10);
        b.altura = mm(viaGrafica(b, ctx, 0, false, pix) + 1.1);
    }
}

}  // namespace saida::rel
