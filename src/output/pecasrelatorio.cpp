/*
 * Shared building blocks for the report generators in both output styles. For printer text,
 * Montagem pads values into fixed-width columns, tabelaTexto drives a paged loop over the rows
 * with repeated titles, and cabecalhoPeriodo and linhaDestaque write standard header and
 * highlighted lines. For the graphical engine, paginaA4 must set paper and margins first, because
 * larguraPagina reads the printable width from that layout; tituloPeriodo fills the title band and
 * returns its height, which colunas takes as the y for column titles in the same band while tying
 * each to a detail field.
 */
#include "output/pecasrelatorio.h"

#include "output/impdeskjet.h"

namespace saida::rel {

using grafico::arial;

QString codigoNome(const Contexto &ctx) { return ctx.campo(QStringLiteral("CODIGO")) + QStringLiteral(" - ") + ctx.campo(QStringLiteral("NOME")); }

QString horaOuVazio(const QString &hora)
{
    // Any digit keeps the whole string; masks such as "  :  " become empty.
    for (const QChar c : hora)
        if (c.isDigit()) return hora;
    return QString();
}

void cabecalhoPeriodo(RelatorioTexto &r, const Contexto &ctx, const QString &titulo, int espacos, const QString &linhaPessoa)
{
    r.cabecalho(titulo, espacos);
    r.periodo(campoTela(ctx, "Eddata1"), campoTela(ctx, "Eddata2"));
    // The person line, after a blank line, is written only when given.
    if (!linhaPessoa.isEmpty()) {
        r.linha();
        r.linha(linhaPessoa);
    }
}

Montagem &Montagem::esq(const QString &v, int largura)
{
    // Left-aligns: value, then spaces up to largura; a longer value is kept whole and widens the
    // line.
    m_s += v;
    if (v.size() < largura) m_s.resize(m_s.size() + largura - v.size(), QLatin1Char(' '));
    return *this;
}

Montagem &Montagem::campo(int posicao, int largura)
{
    // The end is taken before acrescentarEm, so padding is measured from the text as it stood on
    // entry; text already past that end is left alone.
    const qsizetype fim = m_s.size() + largura;
    m_linhas->acrescentarEm(posicao, m_s);
    if (m_s.size() < fim) m_s.resize(fim, QLatin1Char(' '));
    return *this;
}

Montagem &Montagem::dir(const QString &v, int largura)
{
    // Right-aligns: spaces first, so "12,50" in a width of 8 gets three spaces before it.
    if (v.size() < largura) m_s.resize(m_s.size() + largura - v.size(), QLatin1Char(' '));
    m_s += v;
    return *this;
}

void tabelaTexto(RelatorioTexto &r, Linhas &l, int p1, int p2, const QStringList &titulo,
                 const std::function<void()> &registro)
{
    r.regua();
    // The titles are captured by value so the callback stays valid after this call returns.
    r.paginacao(p1, p2, [titulo](RelatorioTexto &t) {
        for (const QString &linha : titulo) t.linha(linha);
    });
    while (l.proximo()) {
        r.antesDoRegistro();
        registro();
        r.depoisDoRegistro();
    }
    r.fimDosRegistros();
}

void linhaDestaque(RelatorioTexto &r, const QString &texto) { r.linha(esc::G + esc::SO + texto + esc::DC4 + esc::H); }

void paginaA4(grafico::Relatorio &r, const QString &titulo, QPageLayout::Orientation o, const QMarginsF &margensMm)
{
    r.titulo = titulo;
    r.pagina.papel = grafico::Papel::A4;
    r.pagina.orientacao = o;
    r.pagina.margensMm = margensMm;
}

// Printable width in pixels at 96 dpi, so it depends on the paper, orientation and margins set
// beforehand.
qreal larguraPagina(const grafico::Relatorio &r) { return r.pagina.layout().paintRectPixels(96).width(); }

qreal tituloPeriodo(grafico::Relatorio &r, const Contexto &ctx, const QString &titulo, const QString &ate,
                    const QString &linhaCod, bool centrado)
{
    grafico::Banda &t = r.titulo_;
    const qreal w = larguraPagina(r);
    // For example, if the common header ends at 60, the title sits at 68, the period at 98 and the
    // band height is 120 without a code line.
    qreal y = cabecalhoComum(t, ctx) + 8;
    auto rot = [&](qreal yy, const QString &texto, const grafico::Fonte &f) {
        grafico::Elemento &e = t.rotulo(0, yy, texto, f);
        if (centrado) {
            e.ret.setWidth(w);
            e.alinhamento = Qt::AlignHCenter;
        }
    };
    rot(y, titulo, arial(16, true, true));
    y += 30;
    rot(y, QStringLiteral("Período de : ") + campoTela(ctx, "Eddata1") + ate + campoTela(ctx, "Eddata2"), arial(10));
    y += 18;
    if (!linhaCod.isEmpty()) {
        rot(y, linhaCod, arial(10, true));
        y += 18;
    }
    t.altura = y + 4;
    return t.altura;
}

qreal colunas(grafico::Relatorio &r, qreal y, const QVector<ColunaG> &cols, const grafico::Fonte &legenda,
              const grafico::Fonte &dados, qreal yDetalhe, qreal espacoAbaixo)
{
    grafico::Banda &t = r.titulo_;
    grafico::Banda &d = r.detalhe;
    qreal x = 0;
    // A 10-point legend gives 17 px of height; if the font measures no width, 14 is used.
    const qreal alturaLegenda = grafico::largura(legenda, QStringLiteral("M")) > 0 ? legenda.pontos * 1.7 : 14;
    for (const ColunaG &c : cols) {
        if (!c.titulo.isEmpty()) {
            grafico::Elemento &e = t.rotulo(x, y, c.titulo, legenda);
            e.ret.setWidth(c.largura);
            e.alinhamento = c.alinhamento;
        }
        if (!c.campo.isEmpty()) {
            grafico::Elemento &e = d.campo(x, yDetalhe, c.largura, c.campo, dados, c.mascara);
            e.alinhamento = c.alinhamento;
        }
        x += c.largura;
    }
    // The rule sits 2 px under the legend and the band ends 4 px below it, both moved down by
    // espacoAbaixo.
    t.linha(0, y + alturaLegenda + 2 + espacoAbaixo, larguraPagina(r));
    t.altura = y + alturaLegenda + 6 + espacoAbaixo;
    // qMax keeps a taller detail height set by earlier calls.
    d.altura = qMax(d.altura, yDetalhe + dados.pontos * 1.7 + 2);
    return t.altura;
}

void rodapePaginas(grafico::Relatorio &r)
{
    grafico::Banda &b = r.rodapePagina;
    const qreal w = larguraPagina(r);
    b.dataHora(0, 4, QString(), arial(8));
    // The page number is right-aligned in a 200 px box at the right edge.
    grafico::Elemento &p = b.numeroPagina(w - 200, 4, QStringLiteral("Página Nº. : "), arial(8));
    p.ret.setWidth(200);
    p.alinhamento = Qt::AlignRight;
    b.altura = 20;
}

void linhaSumario(grafico::Banda &b, qreal y, qreal xRotulo, const QString &rotulo, qreal xValor, qreal largValor,
                  const QString &valor, const grafico::Fonte &f)
{
    b.rotulo(xRotulo, y, rotulo, f);
    grafico::Elemento &v = b.rotulo(xValor, y, valor, f);
    v.ret.setWidth(largValor);
    v.alinhamento = Qt::AlignRight;
}

}  // namespace saida::rel
