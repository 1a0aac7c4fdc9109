/*
 * Lays out and paints banded reports. A Relatorio holds bands of Elementos (text, fields, sums,
 * lines, shapes, images, rich text), and desenhar runs a Desenhista over the rows of
 * saida::Linhas. It paints the title, the group headers and footers, a detail band per row and the
 * summary, turning the page when a band would cross the page footer. Positions are in 96-dpi
 * units: the painter is scaled to the device, and fonts are shrunk by the same factor. Pages go
 * through a Folhas object, and FolhasDispositivo turns them on a PDF writer or printer.
 */
#include "output/grafico.h"

#include "output/contexto.h"
#include "nucleo/formatacao.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace grafico {

namespace {

QString familiaReal(const QString &f)
{
    // Only the family name Arial, in any letter case, is swapped for Liberation Sans; every other
    // family is used as given.
    return f.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Liberation Sans") : f;
}

// Fonte no tamanho certo para um pintor escalado de 96 ppp para o dispositivo.
QFont fonteQt(const Fonte &f, qreal escala)
{
    QFont q(familiaReal(f.familia));
    // The painter is scaled by escala from 96-dpi units to the device, so the point size is
    // divided by the same factor: on a 300-dpi printer escala is 3.125 and a 10-point font is set
    // at 3.2 points, which the scaling brings back to 10.
    q.setPointSizeF(f.pontos / escala);
    q.setBold(f.negrito);
    q.setItalic(f.italico);
    q.setUnderline(f.sublinhado);
    q.setStyleStrategy(QFont::PreferOutline);
    // Outline fonts without hinting keep glyph advances proportional to the point size, so widths
    // measured at 96 dpi match what is drawn at any resolution.
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

// Dispositivo de referência a 96 ppp para medir textos fora da pintura.
QImage &referencia()
{
    static QImage img = [] {
        QImage i(4, 4, QImage::Format_RGB32);
        // 96 / 0.0254 is about 3779.5 dots per metre, rounded to 3780, which reads back as 96 dpi;
        // the image is built once and shared by every measurement.
        i.setDotsPerMeterX(qRound(96 / 0.0254));
        i.setDotsPerMeterY(qRound(96 / 0.0254));
        return i;
    }();
    return img;
}

}  // namespace

Fonte arial(qreal pontos, bool negrito, bool italico)
{
    Fonte f;
    f.pontos = pontos;
    f.negrito = negrito;
    f.italico = italico;
    return f;
}

qreal largura(const Fonte &f, const QString &texto)
{
    // Escala 1 against the 96-dpi reference gives widths in the same units the bands use for
    // positions.
    QFontMetricsF fm(fonteQt(f, 1.0), &referencia());
    return fm.horizontalAdvance(texto);
}

Elemento &Banda::novo(Tipo t, const QRectF &r)
{
    Elemento e;
    e.tipo = t;
    e.ret = r;
    elementos.append(e);
    // The returned reference points into elementos and is invalidated by the next append to the
    // same band, so callers set its fields before adding another element.
    return elementos.last();
}

Elemento &Banda::rotulo(qreal x, qreal y, const QString &texto, const Fonte &f)
{
    Elemento &e = novo(Tipo::Rotulo, QRectF(x, y, 0, 0));
    e.texto = texto;
    e.fonte = f;
    return e;
}

Elemento &Banda::campo(qreal x, qreal y, qreal larg, const QString &campo, const Fonte &f, const QString &mascara)
{
    Elemento &e = novo(Tipo::Campo, QRectF(x, y, larg, 0));
    e.texto = campo;
    e.fonte = f;
    e.mascara = mascara;
    return e;
}

Elemento &Banda::soma(qreal x, qreal y, qreal larg, const QString &campo, const QString &mascara, const Fonte &f)
{
    Elemento &e = novo(Tipo::Soma, QRectF(x, y, larg, 0));
    e.texto = campo;
    e.mascara = mascara;
    e.fonte = f;
    return e;
}

Elemento &Banda::dataHora(qreal x, qreal y, const QString &prefixo, const Fonte &f)
{
    Elemento &e = novo(Tipo::DataHora, QRectF(x, y, 0, 0));
    e.texto = prefixo;
    e.fonte = f;
    return e;
}

Elemento &Banda::numeroPagina(qreal x, qreal y, const QString &prefixo, const Fonte &f)
{
    Elemento &e = novo(Tipo::NumeroPagina, QRectF(x, y, 0, 0));
    e.texto = prefixo;
    e.fonte = f;
    return e;
}

Elemento &Banda::linha(qreal x, qreal y, qreal larg, qreal espessura)
{
    Elemento &e = novo(Tipo::Linha, QRectF(x, y, larg, 0));
    e.espessura = espessura;
    return e;
}

Elemento &Banda::retangulo(const QRectF &r, qreal espessura)
{
    Elemento &e = novo(Tipo::Retangulo, r);
    e.espessura = espessura;
    return e;
}

Elemento &Banda::elipse(const QRectF &r, qreal espessura)
{
    Elemento &e = novo(Tipo::Elipse, r);
    e.espessura = espessura;
    return e;
}

Elemento &Banda::imagem(const QRectF &r, const QImage &img)
{
    Elemento &e = novo(Tipo::Imagem, r);
    e.imagem = img;
    return e;
}

Elemento &Banda::textoRico(const QRectF &r, const QString &html)
{
    Elemento &e = novo(Tipo::TextoRico, r);
    e.texto = html;
    return e;
}

QPageLayout Pagina::layout() const
{
    QPageSize tamanho;
    switch (papel) {
    case Papel::A4: tamanho = QPageSize(QPageSize::A4); break;
    case Papel::Carta: tamanho = QPageSize(QPageSize::Letter); break;
    case Papel::Oficio: tamanho = QPageSize(QPageSize::Legal); break;
    case Papel::Personalizado: tamanho = QPageSize(tamanhoMm, QPageSize::Millimeter); break;
    }
    return QPageLayout(tamanho, orientacao, margensMm, QPageLayout::Millimeter);
}

namespace {

class Desenhista {
public:
    Desenhista(const Relatorio &r, saida::Linhas *l, Folhas &f, const QDateTime &m)
        : m_rel(r), m_linhas(l), m_folhas(f), m_dev(f.dispositivo()), m_momento(m)
    {
    }

    int executar()
    {
        const QPageLayout layout = m_rel.pagina.layout();
        // When the pages cannot be started nothing is drawn and 0 pages are reported.
        if (!m_folhas.comecar(m_p, layout)) return 0;
        m_escala = m_dev.logicalDpiX() / 96.0;
        m_p.scale(m_escala, m_dev.logicalDpiY() / 96.0);
        // The usable area is the page minus its margins, in 96-dpi units; A4 landscape with 8 mm
        // side margins is 281 mm wide, 281 / 25.4 × 96 ≈ 1062 units.
        const QRectF area = layout.paintRectPixels(96);
        m_alturaUtil = area.height();
        m_larguraUtil = area.width();

        inicioPagina();
        desenharBanda(m_rel.titulo_, true);
        QVector<QString> valoresGrupo(m_rel.grupos.size());
        bool primeira = true;
        // Without rows only the page header, title, summary and page footer appear; primeira stays
        // true, so no group footer is drawn.
        if (m_linhas) {
            m_linhas->reiniciar();
            while (m_linhas->proximo()) {
                if (!m_rel.grupos.isEmpty()) trocarGrupos(valoresGrupo, primeira);
                primeira = false;
                acumular();
                desenharBanda(m_rel.detalhe, true);
            }
        }
        if (!primeira)
            for (int i = m_rel.grupos.size() - 1; i >= 0; --i) desenharBanda(m_rel.grupos[i].rodape, true, i);
        desenharBanda(m_rel.sumario, true);
        rodape();
        m_folhas.terminar(m_p);
        return m_pagina;
    }

private:
    void trocarGrupos(QVector<QString> &valores, bool primeira)
    {
        // Finds the outermost group whose field changed. With groups Cliente then Data, a row that
        // only changes Data gives mudou = 1: the Data footer is drawn, its sums reset and its
        // header redrawn. A new Cliente gives mudou = 0: footers Data then Cliente, headers
        // Cliente then Data.
        int mudou = -1;
        for (int i = 0; i < m_rel.grupos.size(); ++i) {
            const QString v = m_linhas->texto(m_rel.grupos[i].campo);
            if (primeira || v != valores[i]) {
                mudou = i;
                break;
            }
        }
        if (mudou < 0) return;
        if (!primeira)
            for (int i = m_rel.grupos.size() - 1; i >= mudou; --i) desenharBanda(m_rel.grupos[i].rodape, true, i);
        for (int i = mudou; i < m_rel.grupos.size(); ++i) {
            valores[i] = m_linhas->texto(m_rel.grupos[i].campo);
            // operator[] creates the group's sum table the first time, so acumular adds only to
            // groups that have been opened.
            m_somasGrupo[i].clear();
            desenharBanda(m_rel.grupos[i].cabecalho, true);
        }
    }

    // Cada campo somado entra uma vez por linha, no total e em cada grupo aberto.
    void acumular()
    {
        // The list of summed fields is built on the first row from the summary and the group
        // footers only; a Soma placed in any other band is not accumulated unless its field also
        // appears there. The empty placeholder marks the list as built when nothing is summed.
        if (m_camposSomados.isEmpty()) {
            auto coletar = [&](const Banda &b) {
                for (const Elemento &e : b.elementos)
                    if (e.tipo == Tipo::Soma && !m_camposSomados.contains(e.texto)) m_camposSomados.append(e.texto);
            };
            coletar(m_rel.sumario);
            for (const Grupo &g : m_rel.grupos) coletar(g.rodape);
            if (m_camposSomados.isEmpty()) m_camposSomados.append(QString());  // nada a somar
        }
        for (const QString &c : m_camposSomados) {
            if (c.isEmpty()) continue;
            // Each value is parsed by lerValor from the row's text and added to the report total
            // and to every open group's total.
            const double v = saida::lerValor(m_linhas->texto(c));
            m_somas[c] += v;
            for (auto &g : m_somasGrupo) g[c] += v;
        }
    }

    void inicioPagina()
    {
        m_y = 0;
        desenharBanda(m_rel.cabecalhoPagina, false);
    }

    void rodape()
    {
        if (m_rel.rodapePagina.vazia()) return;
        // The page footer is pinned to the bottom of the usable area, whatever height the bands
        // above took.
        const qreal y = m_alturaUtil - m_rel.rodapePagina.altura;
        m_y = y;
        pintar(m_rel.rodapePagina, m_y, -1);
    }

    void novaPagina()
    {
        rodape();
        m_folhas.virar(m_p);
        // virar may end and restart the painter, which loses its font and pen, so the cached ones
        // are forgotten and set again on the next element.
        m_fonteAtual = -1;
        m_espessuraAtual = -1;
        ++m_pagina;
        inicioPagina();
    }

    qreal limite() const { return m_alturaUtil - m_rel.rodapePagina.altura; }

    QString textoDe(const Elemento &e, int grupo) const
    {
        switch (e.tipo) {
        case Tipo::Rotulo: return e.texto;
        case Tipo::Campo: {
            const QString v = m_linhas ? m_linhas->texto(e.texto) : QString();
            // Blank values stay blank instead of being masked as a number.
            if (e.mascara.isEmpty() || v.trimmed().isEmpty()) return v;
            return saida::aplicarMascara(saida::lerValor(v), e.mascara);
        }
        case Tipo::Soma: {
            // A group footer reads that group's sums, any other band the report's; a field never
            // summed reads 0.
            const double v = grupo >= 0 ? m_somasGrupo.value(grupo).value(e.texto) : m_somas.value(e.texto);
            return saida::aplicarMascara(v, e.mascara);
        }
        case Tipo::DataHora: return e.texto + m_momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        case Tipo::NumeroPagina: return e.texto + QString::number(m_pagina);
        default: return QString();
        }
    }

    // Relies on the declaration order of Tipo: every type up to NumeroPagina carries text except
    // Linha.
    bool temTexto(const Elemento &e) const { return e.tipo <= Tipo::NumeroPagina && e.tipo != Tipo::Linha; }

    QRectF caixaTexto(const Elemento &e, const QString &t, const QFontMetricsF &fm) const
    {
        QRectF r = e.ret;
        if (r.height() <= 0) r.setHeight(fm.height());
        if (r.width() <= 0) r.setWidth(fm.horizontalAdvance(t) + 1);
        return r;
    }

    // Altura extra de cada elemento que estica e o deslocamento de cada um.
    qreal medir(const Banda &b, int grupo, QVector<qreal> &desloc)
    {
        desloc.fill(0, b.elementos.size());
        QMap<qreal, QPair<qreal, qreal>> faixas;  // topo -> (fundo, extra)
        for (const Elemento &e : b.elementos) {
            if (!e.esticar) continue;
            qreal extra = 0;
            if (temTexto(e)) {
                const QFontMetricsF &fm = metricas(e);
                const QString t = textoDe(e, grupo);
                QRectF r = caixaTexto(e, t, fm);
                // Wraps the text to the box's width with unlimited height; the extra is how much
                // taller the wrapped text is than the box, never negative.
                const QRectF q = fm.boundingRect(QRectF(0, 0, r.width(), 1e6), Qt::TextWordWrap | e.alinhamento, t);
                extra = std::max<qreal>(0, q.height() - r.height());
                // Stretching elements that share a top form one row: the row keeps its lowest
                // bottom and its largest extra, so two side-by-side fields add only one extra.
                auto &f = faixas[e.ret.top()];
                f.first = std::max(f.first, e.ret.top() + r.height());
                f.second = std::max(f.second, extra);
            }
        }
        qreal total = 0;
        for (auto it = faixas.cbegin(); it != faixas.cend(); ++it) total += it.value().second;
        for (int i = 0; i < b.elementos.size(); ++i) {
            const Elemento &e = b.elementos[i];
            for (auto it = faixas.cbegin(); it != faixas.cend(); ++it)
                if (e.ret.top() >= it.value().first - 0.01) desloc[i] += it.value().second;
        }
        return b.altura + total;
    }

    void desenharBanda(const Banda &b, bool quebra, int grupo = -1)
    {
        if (b.vazia()) return;
        QVector<qreal> desloc;
        const qreal h = medir(b, grupo, desloc);
        // The break needs m_y > 0 so a page with nothing on it yet is not left blank; 0.01 absorbs
        // rounding.
        if (quebra && m_y + h > limite() + 0.01 && m_y > 0) novaPagina();
        pintar(b, m_y, grupo, &desloc);
        m_y += h;
    }

    // Fontes do relatório, criadas e medidas uma vez só: cada elemento
    // guarda o índice da sua.
    struct FonteQt {
        QFont fonte;
        QFontMetricsF metricas;
    };
    int indiceFonte(const Elemento &e)
    {
        // Fonts are cached by element address, which holds because the Relatorio is not changed
        // while drawing; equal QFonts share one entry and one set of metrics measured on the
        // device.
        const auto it = m_fonteDe.constFind(&e);
        if (it != m_fonteDe.cend()) return *it;
        const QFont f = fonteQt(e.fonte, m_escala);
        int i = 0;
        while (i < int(m_fontes.size()) && !(m_fontes[size_t(i)].fonte == f)) ++i;
        if (i == int(m_fontes.size())) m_fontes.push_back({f, QFontMetricsF(f, &m_dev)});
        m_fonteDe.insert(&e, i);
        return i;
    }
    const QFontMetricsF &metricas(const Elemento &e) { return m_fontes[size_t(indiceFonte(e))].metricas; }

    // Texto numa linha só, sem nada que o leiaute do drawText com caixa trate
    // (quebras, tabulações), alinhado só na horizontal.
    static bool linhaSimples(const Elemento &e, const QString &t)
    {
        // Anything that stretches, is aligned vertically below the top, uses justified or other
        // horizontal flags, or contains control characters or line and paragraph separators falls
        // back to drawText with a box.
        if (e.esticar || (e.alinhamento & Qt::AlignVertical_Mask & ~Qt::AlignTop)) return false;
        const Qt::Alignment h = e.alinhamento & Qt::AlignHorizontal_Mask;
        if (h != 0 && h != Qt::AlignLeft && h != Qt::AlignRight && h != Qt::AlignHCenter) return false;
        for (const QChar c : t)
            if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return false;
        return true;
    }

    // Caneta e fonte só mudam no pintor quando mudam de fato: cada troca vira
    // estado gravado na página.
    void caneta(qreal espessura)
    {
        if (espessura == m_espessuraAtual) return;
        QPen c(Qt::black);
        c.setWidthF(espessura);
        m_p.setPen(c);
        m_p.setBrush(Qt::NoBrush);
        m_espessuraAtual = espessura;
    }

    void pintar(const Banda &b, qreal y0, int grupo, const QVector<qreal> *desloc = nullptr)
    {
        for (int i = 0; i < b.elementos.size(); ++i) {
            const Elemento &e = b.elementos[i];
            const qreal dy = desloc ? desloc->value(i) : 0;
            QRectF r = e.ret.translated(0, y0 + dy);
            caneta(e.espessura);
            switch (e.tipo) {
            case Tipo::Linha: m_p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left() + r.width(), r.top())); break;
            case Tipo::Retangulo: m_p.drawRect(r); break;
            case Tipo::Elipse: m_p.drawEllipse(r); break;
            case Tipo::Imagem:
                if (!e.imagem.isNull()) m_p.drawImage(r, e.imagem);
                break;
            case Tipo::TextoRico: {
                m_p.save();
                QTextDocument doc;
                QFont f = fonteQt(e.fonte, 1.0);
                doc.setDefaultFont(f);
                // Sem a margem do documento o texto começa no canto da caixa;
                // e sai inteiro, mesmo que a última linha passe da caixa.
                doc.setDocumentMargin(0);
                doc.setHtml(e.texto);
                doc.setTextWidth(r.width());
                m_p.translate(r.topLeft());
                doc.drawContents(&m_p, QRectF(0, 0, r.width(), std::max(r.height(), doc.size().height())));
                m_p.restore();
                break;
            }
            default: {
                const int fi = indiceFonte(e);
                const FonteQt &fq = m_fontes[size_t(fi)];
                if (fi != m_fonteAtual) {
                    m_p.setFont(fq.fonte);
                    m_fonteAtual = fi;
                }
                const QString t = textoDe(e, grupo);
                QRectF caixa = caixaTexto(e, t, fq.metricas);
                // caixaTexto starts from the untranslated element box, so the top is moved down by
                // the band's position and the stretch offset.
                caixa.moveTop(e.ret.top() + y0 + dy);
                if (linhaSimples(e, t)) {
                    // A linha de base no alto da caixa mais a subida da fonte, como
                    // no leiaute do drawText com caixa, sem montar um QTextLayout.
                    const Qt::Alignment h = e.alinhamento & Qt::AlignHorizontal_Mask;
                    qreal x = caixa.left();
                    if (h == Qt::AlignRight || h == Qt::AlignHCenter) {
                        const qreal w = fq.metricas.horizontalAdvance(t);
                        // With the box from 400 to 500 and text 60 wide, right alignment starts at
                        // 440 and centring at 400 + (100 − 60) / 2 = 420.
                        x = h == Qt::AlignRight ? caixa.right() - w : caixa.left() + (caixa.width() - w) / 2;
                    }
                    m_p.drawText(QPointF(x, caixa.top() + fq.metricas.ascent()), t);
                    break;
                }
                // A stretching text wraps in a box 100000 units tall, so no line is cut off;
                // TextDontClip lets any text run past its box.
                int flags = int(e.alinhamento) | Qt::AlignTop | Qt::TextDontClip;
                if (e.esticar) {
                    flags |= Qt::TextWordWrap;
                    caixa.setHeight(1e5);
                }
                m_p.drawText(caixa, flags, t);
            }
            }
        }
    }

    const Relatorio &m_rel;
    saida::Linhas *m_linhas;
    Folhas &m_folhas;
    QPaintDevice &m_dev;
    QDateTime m_momento;
    QPainter m_p;
    qreal m_escala = 1;
    qreal m_alturaUtil = 0;
    qreal m_larguraUtil = 0;
    qreal m_y = 0;
    int m_pagina = 1;
    QHash<QString, double> m_somas;
    QStringList m_camposSomados;
    QHash<int, QHash<QString, double>> m_somasGrupo;
    std::vector<FonteQt> m_fontes;
    QHash<const Elemento *, int> m_fonteDe;
    int m_fonteAtual = -1;         // no pintor agora; -1 depois de virar a página
    qreal m_espessuraAtual = -1;
};

// O PDF e a impressora viram a página no próprio dispositivo.
class FolhasDispositivo : public Folhas {
public:
    explicit FolhasDispositivo(QPagedPaintDevice &d) : m_dev(d) {}
    QPaintDevice &dispositivo() override { return m_dev; }
    bool comecar(QPainter &p, const QPageLayout &layout) override
    {
        // The layout must be set before begin so the first page already has the report's size,
        // orientation and margins.
        m_dev.setPageLayout(layout);
        return p.begin(&m_dev);
    }
    void virar(QPainter &) override { m_dev.newPage(); }
    void terminar(QPainter &p) override { p.end(); }

private:
    QPagedPaintDevice &m_dev;
};

}  // namespace

int desenhar(const Relatorio &r, saida::Linhas *linhas, Folhas &folhas, const QDateTime &momento)
{
    Desenhista d(r, linhas, folhas, momento);
    return d.executar();
}

int desenhar(const Relatorio &r, saida::Linhas *linhas, QPagedPaintDevice &dispositivo, const QDateTime &momento)
{
    // Returns the number of pages drawn, or 0 when the device could not be started.
    FolhasDispositivo f(dispositivo);
    try {
        return desenhar(r, linhas, f, momento);
    } catch (...) {
        // Parado no meio (erro ou "Cancelar"): a impressora não recebe as
        // páginas já desenhadas, que o fim do QPainter mandaria.
        if (auto *impressora = dynamic_cast<QPrinter *>(&dispositivo)) impressora->abort();
        throw;
    }
}

}  // namespace grafico
