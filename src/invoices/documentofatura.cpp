/*
 * Lays out and prints the invoice page. DadosEmpresa::ler reads the company record, and
 * blocoEmpresa turns it into six header lines. For one due date, montarPagina draws the same block
 * twice on one A4 band: titled FATURA on top and DUPLICATA below. imprimir builds one page per due
 * date and sends each to either a PDF in the preview folder or the default printer. It turns every
 * failure into dados::ErroDados. Coordinates are in drawing pixels, and px converts font sizes to
 * points.
 */
#include "invoices/documentofatura.h"

#include "output/arquivosaida.h"
#include "data/cursor.h"
#include "data/errodados.h"
#include "nucleo/extenso.h"
#include "output/impdeskjet.h"
#include "nucleo/relogio.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>

namespace faturas {

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

// Medidas das fontes do desenho em pixels (a 96 por polegada) para pontos.
grafico::Fonte px(qreal pixels, bool negrito = false, bool italico = false)
{
    // 0.75 is 72/96: a 12-pixel font becomes 9 points.
    return grafico::arial(pixels * 0.75, negrito, italico);
}

// Missing address parts print as empty, so shorter lists are accepted.
QString campo(const QStringList &l, int i) { return i < l.size() ? l.at(i) : QString(); }

void caixa(grafico::Banda &b, qreal x, qreal y, qreal w, qreal h, const QStringList &textos, const grafico::Fonte &f)
{
    b.retangulo(QRectF(x, y, w, h));
    // The height is split into one more slot than there are texts, and each line goes half a slot
    // into its slot. For a 40-high box with two lines, slots are about 13.3 and labels sit at
    // y+6.7 and y+20.
    const qreal alt = h / (textos.size() + 1);
    for (int i = 0; i < textos.size(); ++i) {
        grafico::Elemento &e = b.rotulo(x, y + alt * (i + 0.5), textos[i], f);
        // Each label is as wide as the box, so AlignHCenter centres it inside the box.
        e.ret.setWidth(w);
        e.alinhamento = Qt::AlignHCenter;
    }
}

// Draws one half of the page, starting at y. emp must hold at least six lines, which blocoEmpresa
// always returns.
void metade(grafico::Banda &b, qreal y, const QString &titulo, const DadosDocumento &d, const QStringList &emp,
            const QImage &logo, const QString &vencimento, const QString &extenso, const QString &pagador)
{
    // Without logo.bmp, the space left of the company box stays blank.
    if (!logo.isNull()) b.imagem(QRectF(0, y, 129, 113), logo);
    b.retangulo(QRectF(133, y, 461, 122));
    b.rotulo(140, y + 6, emp[0], px(13, true, true));
    for (int i = 1; i < 4; ++i) b.rotulo(140, y + 10 + 20 * i, emp[i], px(11, true, true));
    b.rotulo(140, y + 100, emp[4], px(11, true, true));
    b.rotulo(378, y + 100, emp[5], px(11, true, true));

    caixa(b, 598, y, 151, 40, {titulo}, px(21, true));
    caixa(b, 598, y + 42, 151, 40, {u("Data da Emissão"), d.emissao}, px(11, true));
    caixa(b, 598, y + 84, 151, 38, {u("Para Uso da"), u("Instituição Financeira")}, px(11));

    const grafico::Fonte cab = px(10, true);
    const qreal t = y + 128;
    caixa(b, 0, t, 300, 16, {u("NOTA FISCAL FATURA")}, cab);
    caixa(b, 300, t, 300, 16, {u("DUPLICATA")}, cab);
    caixa(b, 600, t, 149, 32, {u("VENCIMENTO")}, cab);
    const char *const sub[] = {"VALOR", "NÚMERO", "VALOR", "NÚMERO DA ORDEM"};
    for (int i = 0; i < 4; ++i) caixa(b, 150 * i, t + 16, 150, 16, {u(sub[i])}, cab);
    // Five cells, 150 wide each, across the row. The last one, the due date, is 149, so the row
    // ends at 749 like the boxes above it.
    const QString valores[] = {d.valor, d.numero, d.valor, d.numero, vencimento};
    for (int i = 0; i < 5; ++i) caixa(b, 150 * i, t + 32, i == 4 ? 149 : 150, 24, {valores[i]}, px(12, true));

    const qreal s = y + 190;
    b.retangulo(QRectF(0, s, 74, 292));
    b.retangulo(QRectF(74, s, 75, 292));
    b.retangulo(QRectF(153, s, 596, 128));
    const grafico::Fonte n12 = px(12, true), r11 = px(11);
    b.rotulo(158, s + 6, u("Nome do Sacado : ") + d.nome, n12);
    // Billing address on the first pair of lines and collection address 34 below it. Both follow
    // the order endereço, bairro, cidade, UF, CEP, phone, phone.
    const QStringList *grupos[] = {&d.faturamento, &d.cobranca};
    for (int g = 0; g < 2; ++g) {
        const QStringList &a = *grupos[g];
        const qreal l = s + 28 + 34 * g;
        b.rotulo(158, l, (g ? u("End. de Cobrança : ") : u("Endereço : ")) + campo(a, 0), r11);
        b.rotulo(500, l, u("Bairro : ") + campo(a, 1), r11);
        b.rotulo(158, l + 16, u("Cidade : ") + campo(a, 2), r11);
        b.rotulo(360, l + 16, u("UF : ") + campo(a, 3), r11);
        b.rotulo(420, l + 16, u("CEP : ") + campo(a, 4), r11);
        b.rotulo(530, l + 16, u("Telefone : ") + campo(a, 5) + u(" / ") + campo(a, 6), r11);
    }
    b.rotulo(158, s + 104, u("CNPJ / CPF : ") + d.cnpj, n12);
    b.rotulo(440, s + 104, u("Inscrição Estadual / RG : ") + d.inscest, n12);

    caixa(b, 153, s + 132, 70, 44, {u("VALOR POR"), u("EXTENSO")}, px(10, true));
    b.retangulo(QRectF(223, s + 132, 526, 44));
    // The amount in words goes in as rich text so long values wrap inside the 518-wide box.
    // Escaping keeps any < or & in it literal.
    b.textoRico(QRectF(228, s + 134, 518, 40),
                u("<span style=\"font-family:Arial; font-size:12px\">%1</span>").arg(extenso.toHtmlEscaped()));

    b.retangulo(QRectF(153, s + 180, 596, 40));
    b.rotulo(158, s + 184,
             u("Reconheço(emos) a exatidão desta duplicata de prestação de serviços, na importância acima, que "
               "pagarei(emos) à"),
             px(10));
    b.rotulo(158, s + 202, pagador, px(10, true));

    b.retangulo(QRectF(153, s + 224, 596, 68));
    b.rotulo(158, s + 228,
             u("Na falta de pagamento no vencimento serão cobrados juros legais mais despesas operacionais."),
             px(10));
    b.rotulo(450, s + 244, d.nome, px(10, true));
    b.rotulo(158, s + 262, u("Em _______________________________"), px(10));
    b.rotulo(200, s + 276, u("Data do aceite"), px(9));
    b.rotulo(430, s + 262, u("______________________________________________"), px(10));
    b.rotulo(500, s + 276, u("Assinatura do sacado"), px(9));
}

}  // namespace

// Reads the first row of tbempresa. With no row, every field stays empty.
DadosEmpresa DadosEmpresa::ler(dados::BancoDados &banco)
{
    DadosEmpresa e;
    dados::Cursor c(banco, QStringLiteral("tbempresa"));
    c.abrir();
    if (!c.temRegistro()) return e;
    auto t = [&](const char *n) { return c.texto(QLatin1String(n)); };
    // The order here follows the struct's fields: razaoSocial, cnpj, inscrEst, endereco, bairro,
    // cidade, uf, cep, telefone1, telefone2.
    e = {t("RAZAOSOCIAL"), t("CNPJ"),    t("INSCREST"), t("ENDERECO1"),   t("BAIRRO1"),
         t("CIDADE1"),     t("UF1"),     t("CEP1"),     t("TELEFONE1_1"), t("TELEFONE1_2")};
    return e;
}

QStringList blocoEmpresa(const DadosEmpresa &e)
{
    // Always six entries, so metade can index them directly. A company without a razão social gets
    // six empty lines.
    QStringList r(6);
    if (e.razaoSocial.isEmpty()) return r;
    r[0] = e.razaoSocial;
    r[1] = e.endereco.isEmpty() ? u("End. : ") : u("End :") + e.endereco;
    const bool b = !e.bairro.isEmpty(), c = !e.cidade.isEmpty(), uf = !e.uf.isEmpty();
    // Only the listed combinations of bairro, cidade and UF fill this line; any other combination
    // leaves it empty.
    if (!b && !c && uf) r[2] = u("Bairro :          Cidade :          UF : ") + e.uf;
    else if (!b && c && !uf) r[2] = u("Bairro :          Cidade : ") + e.cidade + u("UF :");
    else if (b && !c && !uf) r[2] = u("Bairro : ") + e.bairro + u("Cidade :          UF : ");
    else if (b && c && uf) r[2] = u("Bairro: ") + e.bairro + u(" Cidade : ") + e.cidade + u(" UF :") + e.uf;
    // Same pattern for CEP and the two phones: only the listed combinations fill the fourth line.
    const bool p = !e.cep.isEmpty(), t1 = !e.telefone1.isEmpty(), t2 = !e.telefone2.isEmpty();
    if (!p && t1 && !t2) r[3] = u("Telefone : ") + e.telefone1;
    else if (p && !t1 && !t2) r[3] = u("CEP : ") + e.cep;
    else if (!p && !t1 && t2) r[3] = u("Telefone : ") + e.telefone2;
    else if (p && t1 && t2) r[3] = u("CEP : ") + e.cep + u(" Telefone : ") + e.telefone1 + u(" / ") + e.telefone2;
    if (!e.cnpj.isEmpty()) r[4] = u("C.N.P.J. / C.P.F. : ") + e.cnpj;
    if (!e.inscrEst.isEmpty()) r[5] = u("Incrição Estadual / R.G. : ") + e.inscrEst;
    return r;
}

grafico::Relatorio montarPagina(const DadosDocumento &d, const DadosEmpresa &e, const QString &vencimento)
{
    grafico::Relatorio r;
    r.titulo = u("Impressão de Duplicatas/Faturas");
    r.pagina.papel = grafico::Papel::A4;
    r.pagina.margensMm = QMarginsF(6, 10, 6, 10);
    QImage logo;
    const QString arquivo = QDir(d.pastaDados).filePath(QStringLiteral("logo.bmp"));
    // A load that fails leaves logo null, and metade then skips it.
    if (!d.pastaDados.isEmpty() && QFileInfo::exists(arquivo)) logo.load(arquivo);
    const QStringList emp = blocoEmpresa(e);
    const QString extenso = ValorPorExtenso(d.valor);
    // With no company name, 45 spaces take the name's place in the sentence.
    const QString pagador = (e.razaoSocial.isEmpty() ? QString(45, QLatin1Char(' ')) : e.razaoSocial) +
                            u(", ou a sua ordem, na praça e vencimento indicados");
    grafico::Banda &b = r.titulo_;
    // Top half at 0, a dividing line at 520, bottom half at 528. Each half reaches 482 below its
    // start (190 + 292), so 1010 covers both.
    metade(b, 0, u("FATURA"), d, emp, logo, vencimento, extenso, pagador);
    b.linha(0, 520, 749);
    metade(b, 528, u("DUPLICATA"), d, emp, logo, vencimento, extenso, pagador);
    b.altura = 1010;
    return r;
}

void imprimir(const DadosDocumento &d, const DadosEmpresa &e)
{
    // A non-empty preview folder sends every page to a PDF file and skips the printer check.
    const bool emPdf = !saida::pastaPreviasPdf().isEmpty();
    // Checked once before the loop. With no default printer, no page is drawn and the error is
    // raised even when there are no due dates.
    if (!emPdf && QPrinterInfo::defaultPrinter().isNull())
        throw dados::ErroDados(u("Nenhuma impressora padrão instalada: a duplicata/fatura não foi impressa."));
    for (const QString &venc : d.vencimentos) {
        const grafico::Relatorio r = montarPagina(d, e, venc);
        if (emPdf) {
            // Arquivo que não se grava é falha de impressão como outra qualquer.
            try {
                // Each page gets the next preview file name.
                saida::gerarPdf(r, nullptr, saida::proximaPreviaPdf());
            } catch (const saida::ErroSaida &e) {
                throw dados::ErroDados(e.mensagem());
            }
            continue;
        }
        // Each due date is drawn through its own QPrinter, set up with the page layout and title
        // of that page.
        QPrinter impressora(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        impressora.setPageLayout(r.pagina.layout());
        impressora.setDocName(r.titulo);
        // A 0 from desenhar counts as nothing printed. The printer state catches a failure the
        // printer reports after drawing.
        if (grafico::desenhar(r, nullptr, impressora, relogio::agora()) == 0 ||
            impressora.printerState() == QPrinter::Error)
            throw dados::ErroDados(u("Não foi possível imprimir a duplicata/fatura na impressora \"%1\".")
                                       .arg(impressora.printerName()));
    }
}

}  // namespace faturas
