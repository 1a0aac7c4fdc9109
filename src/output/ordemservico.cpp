// Documento da ordem de serviço (21_0): uma ou duas vias em texto para a
// matricial, em HTML e no leiaute gráfico com o código de barras.
#include "output/ordemservico.h"

#include "nucleo/formatacao.h"
#include "output/cobrancapix.h"
#include "output/impdeskjet.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace saida::rel {

namespace {

// Run of n spaces, used to push fixed-width printer text to its column.
QString esp(int n) { return QString(n, QLatin1Char(' ')); }

// Reads screen fields from the context it holds by reference, so it must not outlive ctx; marcado
// is true only for the exact text "True", so "true" or an empty field count as unchecked.
struct Campos {
    const Contexto &ctx;
    QString operator()(const char *nome) const { return ctx.campo(QLatin1String(nome)); }
    bool marcado(const char *nome) const { return ctx.campo(QLatin1String(nome)) == QLatin1String("True"); }
};

// PIX charge text for the order total and number, built once per document and handed to each
// engine's PIX block; graficoOrdemServico treats an empty result as no charge.
QString cobranca(const Contexto &ctx)
{
    return cobrancaPix(ctx.empresa, ctx.campo(QStringLiteral("Edtotval")), ctx.campo(QStringLiteral("Edcomanda")));
}

// Telefone gravado como máscara em branco vale como vazio.
bool foneVazio(const QString &f) { return f.trimmed().isEmpty() || f == QLatin1String("    -"); }

// Campo com máscara sem nenhum algarismo ("    /    ", "   -    ", "  :  ").
bool mascaraEmBranco(const QString &t)
{
    // Any letter or digit means real content; an empty string also counts as blank, because the
    // loop never runs.
    for (const QChar c : t)
        if (c.isLetterOrNumber()) return false;
    return true;
}

// A observação digitada para jato de tinta pode ter quebras: no arquivo de
// texto elas saem como CR LF, como o resto das linhas.
QString quebrasCrLf(QString t)
{
    // CR LF is first collapsed to LF so the next replace cannot turn existing pairs into CR CR LF;
    // for example "a\r\nb\nc" becomes "a\r\nb\r\nc".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

// Each label is paired in the callers with a space count so it always ends 142 characters after
// the date: 127 + 15, 124 + 18 and 106 + 36.
const QString kVia1 = QStringLiteral("1o. via cliente");
const QString kVia2 = QStringLiteral("2o. via fornecedor");
const QString kViaUnica = QStringLiteral("1o. via cliente / 2o. via fornecedor");

// Writes one complete copy of the order to the matrix printer report; the caller picks the label
// and its padding, and calls this twice for the two-copy form.
void viaTexto(RelatorioTexto &r, const Campos &v, const QString &via, int espacos)
{
    r.cabecalho(QStringLiteral("O R D E M   D E   S E R V I C O"), 24);
    r.linha(QStringLiteral("Data : ") + v("Eddata") + esp(espacos) + via);
    r.regua();
    r.linha(esp(126) + QStringLiteral("Ordem de Servico No. : ") + v("Edcomanda"));
    r.linha(QStringLiteral("Cliente: ") + esq(v("Edcodcli"), 6) + QStringLiteral(" - ") + esq(v("Edcliente"), 60) +
            QStringLiteral(" - Endereco: ") + v("Edend"));
    // With Rbtel checked the same line also carries the DDD and both phones, so the labels are
    // shortened to fit.
    if (v.marcado("Rbtel"))
        r.linha(QStringLiteral("Bairro: ") + esq(v("Edbairro"), 25) + QStringLiteral(" - Cid.: ") + esq(v("Edcid"), 30) +
                QStringLiteral(" - UF: ") + esq(v("Eduf"), 2) + QStringLiteral(" - CEP: ") + esq(v("Edcep"), 9) +
                QStringLiteral(" - Telefones: (") + v("Edddd") + QStringLiteral(") ") + v("Edfone1") +
                QStringLiteral(" / ") + v("Edfone2"));
    else
        r.linha(QStringLiteral("Bairro : ") + esq(v("Edbairro"), 25) + QStringLiteral(" - Cidade : ") +
                esq(v("Edcid"), 30) + QStringLiteral(" - UF : ") + esq(v("Eduf"), 2) + QStringLiteral(" - CEP : ") +
                esq(v("Edcep"), 9));
    r.linha(QStringLiteral("Solicitante: ") + v("Edsolicit"));
    r.linha(QStringLiteral("Hora saida:   ") + esq(v("Edhora1"), 5) + QStringLiteral("  - Hora inicial:   ") +
            esq(v("Edhora2"), 5) + QStringLiteral("   - Hora final:   ") + esq(v("Edhora3"), 5) +
            QStringLiteral("   - Tot. horas:   ") + esq(v("Edhora4"), 5) + QStringLiteral("  - Motoboy: ") +
            v("Edcodmot") + QStringLiteral(" - ") + v("Edmotoboy"));
    const QString fone = foneVazio(v("FONEMOT")) ? QString() : v("FONEMOT");
    r.linha(QStringLiteral("Marca : ") + esq(v("Edmar"), 20) + QStringLiteral("  - Modelo : ") + esq(v("Edmod"), 20) +
            QStringLiteral("   - Ano : ") + esq(v("Edano"), 9) + QStringLiteral("   - Placa : ") + esq(v("Edplac"), 9) +
            QStringLiteral("  - Telefone : ") + fone);
    r.linha(QStringLiteral("Observacoes:"));

    // Blocos de altura fixa: o texto justificado e as linhas que faltam.
    auto bloco = [&r](const QString &texto, int linhas, int maximo) {
        int usadas = 0;
        if (!texto.isEmpty()) {
            r.linhaCrua(esc::JUSTIFICADO + quebrasCrLf(texto));
            usadas = linhasJustificadas(texto, maximo);
        }
        for (int i = usadas; i < linhas; ++i) r.linha();
    };
    // Edobs is capped at 5 counted lines in a 6-line block, so at least one blank line always
    // separates it from the signature rule.
    bloco(v("Edobs"), 6, 5);
    r.linha(esp(105) + QString(54, QLatin1Char('_')));
    r.linha(esc::G + esc::SO + QStringLiteral("NAO TRANSPORTAMOS VALORES EM ESPECIE") + esp(20) +
            QStringLiteral("ASSINATURA E CARIMBO") + esc::DC4 + esc::H);
    r.linha();
    bloco(v("TEXTO"), 4, 4);
    // 99 spaces plus a 60-column right-aligned field end at column 159, the width used for the
    // justified blocks.
    r.linha(esp(99) + dir(v("Edatend"), 60));
    r.regua();
}

// Repeats the non-breaking-space entity n times; viaHtml uses it to keep room when a field is
// empty.
QString nbsp(int n) { return QStringLiteral("&nbsp").repeated(n); }

// HTML copy of the order; unlike the text copy, each one repeats the company header, the title and
// the PIX block.
void viaHtml(RelatorioHtml &r, const Campos &v, const QString &via, const QString &pix)
{
    const auto x = escaparHtml;
    // Empty fields become n non-breaking spaces so the next label stays apart; filled ones are
    // escaped.
    auto ou = [&](const char *campo, int n) { return v(campo).isEmpty() ? nbsp(n) : x(v(campo)); };
    r.empresa(true);
    r.titulo(QStringLiteral("ORDEM DE SERVIÇO"));
    r.linha(QStringLiteral("<div align=\"right\">Ordem de Serviço No.: ") + x(v("Edcomanda")) + QStringLiteral("</div><br>"));
    r.linha(QStringLiteral("Cliente : ") + x(v("Edcodcli")) + QStringLiteral(" - ") + x(v("Edcliente")) +
            QStringLiteral(" <br>"));
    r.linha(QStringLiteral("Endereço : ") + ou("Edend", 40) + QStringLiteral(" - Bairro : ") + ou("Edbairro", 10) +
            QStringLiteral(" - Cidade : ") + ou("Edcid", 10) + QStringLiteral(" - UF : ") + ou("Eduf", 5) +
            QStringLiteral(" - CEP : ") + x(v("Edcep")) + QStringLiteral("<br>"));
    if (v.marcado("Rbtel"))
        r.linha(QStringLiteral("Solicitante : ") + ou("Edsolicit", 20) + QStringLiteral(" - Telefones : ") +
                x(v("Edfone1")) + QStringLiteral(" / ") + x(v("Edfone2")) + QStringLiteral("<br>"));
    else
        r.linha(QStringLiteral("Solicitante : ") + x(v("Edsolicit")) + QStringLiteral("<br>"));
    r.linha(QStringLiteral("Hora Saida : ") + x(v("Edhora1")) + nbsp(10) + QStringLiteral(" - Hora Inicial : ") +
            x(v("Edhora2")) + nbsp(10) + QStringLiteral(" - Hora Final : ") + x(v("Edhora3")) + nbsp(10) +
            QStringLiteral(" - Total de Horas : ") + x(v("Edhora4")) + QStringLiteral("<br>"));
    const QString fone = foneVazio(v("FONEMOT")) ? QString() : v("FONEMOT");
    r.linha(QStringLiteral("Motoboy : ") + x(v("Edcodmot")) + QStringLiteral(" - ") + x(v("Edmotoboy")) +
            QStringLiteral(" - Telefone : ") + x(fone) + QStringLiteral("<br>"));
    // O ano em branco guarda a máscara, que não é texto vazio: sai como no
    // documento de texto.
    r.linha(QStringLiteral("Marca : ") + ou("Edmar", 20) + QStringLiteral(" - Modelo : ") + ou("Edmod", 20) +
            QStringLiteral(" - Ano : ") + ou("Edano", 10) + QStringLiteral(" - Placa : ") + x(v("Edplac")) + QStringLiteral("<br>"));
    r.linha(QStringLiteral("<div align=\"right\">Data : ") + x(v("Eddata")) + QStringLiteral("</div><br>"));
    r.linha(QStringLiteral("<h4 align=\"left\">OBSERVACOES</h4>"));
    // Without an observation, six separators hold the space the text would take.
    if (v("Edobs").isEmpty())
        for (int i = 0; i < 6; ++i) r.separador();
    else
        r.linha(QStringLiteral("<blockquote>") + x(quebrasCrLf(v("Edobs"))) + QStringLiteral("</blockquote>"));
    r.linha(QStringLiteral("<h3 align=\"left\">NAO TRANSPORTAMOS VALORES EM ESPECIE</h3>"));
    r.linha(QStringLiteral("<hr Width=40% Align=Right Noshade>"));
    r.linha(QStringLiteral("<div align=\"right\">ASSINATURA E CARIMBO DO CLIENTE</div><br>"));
    if (v("TEXTO").isEmpty())
        for (int i = 0; i < 4; ++i) r.separador();
    else
        r.linha(QStringLiteral("<blockquote>") + x(v("TEXTO")) + QStringLiteral("</blockquote>"));
    r.linha(QStringLiteral("<div align=\"right\">") + via + QStringLiteral("</div><br>"));
    // The PIX block goes into every copy, so two-copy output shows the charge twice.
    htmlPix(r, pix);
    r.credito();
}

// ---- gráfico ----

using grafico::arial;
using grafico::mm;

// Escapes first and only then inserts the break tags, so the tags themselves are not escaped; CR
// LF and a lone LF both become one break.
QString textoParaHtml(const QString &t)
{
    QString h = escaparHtml(t);
    h.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    h.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return h;
}

// Rótulo de hora: sem hora, a legenda perde o espaço do fim.
QString rotuloHora(const QString &legenda, const QString &hora, bool semEspaco = false)
{
    // For example ("Hora Saída :", "08:30") gives "Hora Saída : 08:30", while a mask with no
    // digits such as "  :  " gives just "Hora Saída :"; semEspaco drops the separating space.
    if (mascaraEmBranco(hora)) return legenda;
    return legenda + (semEspaco ? QString() : QStringLiteral(" ")) + hora;
}

// A blank phone becomes 'brancos' spaces so the text after it keeps its place.
QString foneGrafico(const QString &f, int brancos) { return foneVazio(f) ? esp(brancos) : f; }

// Uma via a partir de y0 (mm). 'duasVias' muda a posição do título e do
// número; 'segunda' é a via do fornecedor no formulário de duas vias.
void viaGrafica(grafico::Banda &b, const Contexto &ctx, qreal y0, bool duasVias, bool segunda, const QString &pix)
{
    // Positions go through rot in millimetres relative to y0, so the same code draws the first
    // copy at 0 and the second lower down.
    const Campos v{ctx};
    const grafico::Fonte f9 = arial(9);
    auto rot = [&](qreal x, qreal y, const QString &t, const grafico::Fonte &f) -> grafico::Elemento & {
        return b.rotulo(mm(x), mm(y0 + y), t, f);
    };
    auto rot9 = [&](qreal x, qreal y, const QString &t) -> grafico::Elemento & { return rot(x, y, t, f9); };

    blocoEmpresaDocumento(b, ctx, QRectF(0, y0 + 2.6, 34, 17), 35, y0 + 0.5);

    // The barcode appears only when Ed_Bar is "True"; the image is stretched into a 26.5 x 7.4 mm
    // box, so its pixel size only sets the proportions.
    if (v.marcado("Ed_Bar"))
        b.imagem(QRectF(mm(166), mm(y0 + 21.7), mm(26.5), mm(7.4)), imagemCodigoBarras(v("Edcomanda")));
    rot(duasVias ? 59 : 72, 22.2, QStringLiteral("O R D E M    D E    S E R V I Ç O"), arial(14, true));
    b.linha(0, mm(y0 + 28.6), mm(192.6));

    const QString numero = QStringLiteral("Ordem de Serviço Nº. : ") + v("Edcomanda");
    // a is the top of the client block and every later row is an offset from it; two copies push
    // it from 29.1 to 34.1 to make room for the order number under the rule.
    qreal a = 29.1;
    if (duasVias) {
        a = 34.1;
        // 192.6 - 58 puts the 58 mm box flush with the right end of the 192.6 mm rule.
        grafico::Elemento &n = rot(192.6 - 58, 29.4, numero, arial(9, true));
        n.ret.setWidth(mm(58));
        n.alinhamento = Qt::AlignRight;
    } else {
        rot(0, 23.8, numero, arial(9, true));
    }

    rot9(0, a, QStringLiteral("Cliente : ") + v("Edcodcli") + QStringLiteral(" - ") + v("Edcliente"));
    rot9(0, a + 4.2, QStringLiteral("Endereço : ") + v("Edend"));
    rot9(165.6, a + 4.2, QStringLiteral("Data : ") + v("Eddata"));
    rot9(0, a + 8.7, QStringLiteral("Bairro : ") + v("Edbairro"));
    rot9(74.6, a + 8.7, QStringLiteral("Cidade : ") + v("Edcid"));
    rot9(151.1, a + 8.7, QStringLiteral("UF : ") + v("Eduf"));
    // CEP, plate and year that hold only their mask print as the bare label.
    rot9(166.4, a + 8.7, mascaraEmBranco(v("Edcep")) ? QStringLiteral("CEP : ") : QStringLiteral("CEP : ") + v("Edcep"));
    rot9(0, a + 13.0, QStringLiteral("Solicitante : ") + v("Edsolicit"));
    if (v.marcado("Rbtel")) {
        // A missing DDD becomes five spaces so the parentheses keep their width.
        const QString ddd = v("Edddd").isEmpty() ? esp(5) : v("Edddd");
        rot9(131.8, a + 13.0,
             QStringLiteral("Telefones : (") + ddd + QStringLiteral(") ") + foneGrafico(v("Edfone1"), 8) +
                 QStringLiteral(" / ") + foneGrafico(v("Edfone2"), 8));
    }
    rot9(0, a + 17.2, rotuloHora(QStringLiteral("Hora Saída :"), v("Edhora1")));
    rot9(41, a + 17.2, rotuloHora(QStringLiteral("Hora Inicial :"), v("Edhora2")));
    rot9(82, a + 17.2, rotuloHora(QStringLiteral("Hora Final :"), v("Edhora3"), true));
    rot9(121.7, a + 17.2, rotuloHora(QStringLiteral("Total de Horas :"), v("Edhora4")));
    rot9(0, a + 21.5, QStringLiteral("Motoboy : ") + v("Edcodmot") + QStringLiteral(" - ") + v("Edmotoboy"));
    rot9(155.8, a + 21.5, QStringLiteral("Placa : ") + (mascaraEmBranco(v("Edplac")) ? QString() : v("Edplac")));
    rot9(0, a + 25.7, QStringLiteral("Marca : ") + v("Edmar"));
    rot9(55.3, a + 25.7, QStringLiteral("Modelo : ") + v("Edmod"));
    rot9(112.4, a + 25.7, QStringLiteral("Ano : ") + (mascaraEmBranco(v("Edano")) ? QString() : v("Edano")));
    // The driver phone appears only when MOTORISTA is "True"; otherwise this slot is left empty.
    rot9(140.5, a + 25.7,
         v.marcado("MOTORISTA") ? QStringLiteral("Telefone do Motoboy : ") + foneGrafico(v("FONEMOT"), 9) : QString());

    rot(0, a + 29.9, segunda ? QStringLiteral("Observações :") : QStringLiteral("OBSERVAÇÕES :"), arial(9, true));
    if (!duasVias) {
        grafico::Elemento &l = rot(192.6 - 60, a + 30.3, QStringLiteral("1º via cliente / 2º via fornecedor"),
                                   arial(6.8, true));
        l.ret.setWidth(mm(60));
        l.alinhamento = Qt::AlignRight;
    }
    // Reads OBSERVACAO, the stored observation, not the Edobs used by the text and HTML copies,
    // into a fixed 37.3 mm box.
    b.textoRico(QRectF(0, mm(y0 + a + 34.1), mm(190.8), mm(37.3)), textoParaHtml(v("OBSERVACAO"))).fonte = f9;

    rot(0, a + 73.3, QStringLiteral("NÃO TRANSPORTAMOS VALORES EM ESPÉCIE"), arial(12, true, true));
    b.linha(mm(101), mm(y0 + a + 76.6), mm(91.3));
    rot(130.7, a + 76.9, QStringLiteral("ASSINATURA E CARIMBO"), arial(7));
    b.textoRico(QRectF(mm(1), mm(y0 + a + 80.7), mm(192), mm(8.5)), textoParaHtml(v("TEXTO"))).fonte = arial(5.2);

    // Rótulo da via no pé: no formulário de duas vias diz de quem é cada uma.
    const QString via = segunda ? QStringLiteral("2ª via fornecedor") : QStringLiteral("1ª via cliente");
    // A single copy uses a small bold label; two copies use a larger plain one.
    grafico::Elemento &pe = rot(192.6 - 40, a + 89.4, via, duasVias ? arial(8) : arial(5.2, true));
    pe.ret.setWidth(mm(40));
    pe.alinhamento = Qt::AlignRight;
    // The PIX block starts 94 mm below a, just under the copy label.
    graficoPix(b, pix, 0, y0 + a + 94, 192.6);
}

}  // namespace

int linhasJustificadas(const QString &texto, int maximo)
{
    // Ceiling of length / 159 capped at maximo: 159 characters give 1, 160 give 2, empty gives 0.
    // Only the length counts, not any embedded breaks.
    const int k = int((texto.size() + 158) / 159);
    return qMin(k, maximo);
}

QImage imagemCodigoBarras(const QString &digitos)
{
    // Um pixel por módulo estreito, como o desenho original; a figura do
    // leiaute estica a imagem até 26,5 mm.
    QVector<int> elementos = ImpDeskJet::ElementosCodigoBarras(digitos);
    int largura = 0;
    // The width in modules is the sum of all bar and space widths; qMax keeps a one-pixel image
    // when the list is empty.
    for (int w : elementos) largura += w;
    QImage img(qMax(largura, 1), 80, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background is filled before the bars are drawn.
    img.fill(Qt::white);
    QPainter p(&img);
    ImpDeskJet::DesenharCodigoBarras(digitos, p);
    return img;
}

void textoOrdemServico(RelatorioTexto &r, Contexto &ctx)
{
    const Campos v{ctx};
    // Ed2 set to "True" gives two copies separated by a blank line; the PIX text is printed once,
    // after them.
    if (v.marcado("Ed2")) {
        viaTexto(r, v, kVia1, 127);
        r.linha();
        viaTexto(r, v, kVia2, 124);
    } else {
        viaTexto(r, v, kViaUnica, 106);
    }
    textoPix(r, cobranca(ctx));
}

void htmlOrdemServico(RelatorioHtml &r, Contexto &ctx)
{
    const Campos v{ctx};
    const QString pix = cobranca(ctx);
    r.inicio(QStringLiteral("Ordem de Serviço"));
    if (v.marcado("Ed2")) {
        viaHtml(r, v, QStringLiteral("1o. via do cliente"), pix);
        viaHtml(r, v, QStringLiteral("2o. via do fornecedor"), pix);
    } else {
        viaHtml(r, v, QStringLiteral("1o. via do cliente / 2o. via fornecedor"), pix);
    }
    // The document is closed here, after the last copy.
    r.linha(QStringLiteral("</body>"));
    r.linha(QStringLiteral("</html>"));
}

void graficoOrdemServico(grafico::Relatorio &r, Contexto &ctx)
{
    const bool duasVias = ctx.campo(QStringLiteral("Ed2")) == QLatin1String("True");
    r.titulo = QStringLiteral("Ordem de serviço");
    grafico::Banda &b = r.titulo_;
    const QString pix = cobranca(ctx);
    // Com o PIX cada via cresce o bloco do QR, embaixo do rótulo da via.
    const qreal extra = pix.isEmpty() ? 0 : kAlturaPixMm + 2;
    if (duasVias) {
        r.pagina.papel = grafico::Papel::Oficio;
        r.pagina.margensMm = QMarginsF(8, 8, 10, 10);
        viaGrafica(b, ctx, 0, true, false, pix);
        // Linha pontilhada de corte entre as vias, feita de traços curtos.
        for (qreal x = 0; x < 197.9; x += 2) b.linha(mm(x), mm(141.6 + extra), mm(1), 0.5);
        viaGrafica(b, ctx, 149.2 + extra, true, true, pix);
        // Height is the second copy's start, plus its a of 34.1, plus the 93 mm body, plus its own
        // PIX extra.
        b.altura = mm(149.2 + extra + 34.1 + 93 + extra);
    } else {
        r.pagina.papel = grafico::Papel::Carta;
        r.pagina.margensMm = QMarginsF(8, 5, 10, 10);
        viaGrafica(b, ctx, 0, false, false, pix);
        // A single copy needs its a of 29.1, plus the 93 mm body and the PIX extra.
        b.altura = mm(29.1 + 93 + extra);
    }
}

}  // namespace saida::rel
