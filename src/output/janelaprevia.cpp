/*
 * Shows a report already recorded as pages in FolhasGravadas, one page at a time, and prints it
 * again on demand. FolhaPrevia holds only the current page as a QPicture, sizes itself to the
 * paper times the zoom and replays the picture inside the margins. JanelaPrevia owns the toolbar,
 * the scroll area and the zoom value; every navigation path, the spin box included, ends in
 * irPara, which clamps the page and keeps the toolbar state in step. Printing does not use the
 * recorded pages: imprimir redraws the whole report on the chosen printer with the preview's
 * timestamp.
 */
#include "output/janelaprevia.h"

#include "common/mensagens.h"
#include "data/andamento.h"
#include "data/errodados.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace saida {

// A folha de papel na tela: fundo branco, a página tocada dentro das margens.
class FolhaPrevia : public QWidget {
public:
    explicit FolhaPrevia(FolhasGravadas &folhas) : m_folhas(folhas) { setAutoFillBackground(false); }

    void mostrar(int pagina, qreal zoom)
    {
        // The page is fetched only when the number changes, so zooming reuses the picture already
        // held; m_numero starts at 0, so the first call always loads one.
        if (pagina != m_numero) m_pagina = m_folhas.pagina(pagina);
        m_numero = pagina;
        m_zoom = zoom;
        // Widget size is the full paper rectangle at the recorded resolution times the zoom; for
        // example, zoom 0.5 halves both sides.
        const QSizeF papel = m_folhas.layout().fullRectPixels(m_folhas.resolucao()).size() * zoom;
        setFixedSize(papel.toSize());
        update();
    }
    int numero() const { return m_numero; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Scaling comes before the translation, so the margin offset taken from the paint
        // rectangle is scaled too and the page lines up with the scaled paper.
        p.scale(m_zoom, m_zoom);
        p.translate(m_folhas.layout().paintRectPixels(m_folhas.resolucao()).topLeft());
        m_pagina.play(&p);
    }

private:
    FolhasGravadas &m_folhas;
    QPicture m_pagina;
    int m_numero = 0;
    qreal m_zoom = 1;
};

JanelaPrevia::JanelaPrevia(const grafico::Relatorio &r, Linhas *linhas, FolhasGravadas &folhas,
                           const QDateTime &momento, QWidget *parent)
    : QDialog(parent), m_rel(r), m_linhas(linhas), m_folhas(folhas), m_momento(momento)
{
    setWindowTitle(r.titulo);
    auto *barra = new QToolBar(this);
    auto *imprimir = barra->addAction(QStringLiteral("Imprimir"), this, &JanelaPrevia::imprimir);
    imprimir->setShortcut(QKeySequence::Print);
    barra->addSeparator();
    barra->addAction(QStringLiteral("Ajustar à largura"), this, &JanelaPrevia::ajustarLargura);
    barra->addAction(QStringLiteral("Página inteira"), this, [this] { definirZoom(1); });
    auto *maior = barra->addAction(QStringLiteral("+"), this, [this] { definirZoom(m_zoom * 1.25); });
    maior->setShortcut(QKeySequence::ZoomIn);
    auto *menor = barra->addAction(QStringLiteral("-"), this, [this] { definirZoom(m_zoom / 1.25); });
    menor->setShortcut(QKeySequence::ZoomOut);
    barra->addSeparator();
    m_primeira = barra->addAction(QStringLiteral("|<"), this, [this] { irPara(1); });
    m_anterior = barra->addAction(QStringLiteral("<"), this, [this] { irPara(paginaAtual() - 1); });
    m_anterior->setShortcut(Qt::Key_PageUp);
    m_pagina = new QSpinBox(this);
    // The range never drops below 1, so a report with no pages still has a valid spin box value.
    m_pagina->setRange(1, std::max(1, folhas.paginas()));
    // With keyboard tracking off, valueChanged fires only when a typed number is committed, not on
    // each digit.
    m_pagina->setKeyboardTracking(false);
    barra->addWidget(m_pagina);
    m_total = new QLabel(QStringLiteral(" / %1 ").arg(folhas.paginas()), this);
    barra->addWidget(m_total);
    m_proxima = barra->addAction(QStringLiteral(">"), this, [this] { irPara(paginaAtual() + 1); });
    m_proxima->setShortcut(Qt::Key_PageDown);
    m_ultima = barra->addAction(QStringLiteral(">|"), this, [this] { irPara(m_folhas.paginas()); });
    barra->addSeparator();
    barra->addAction(QStringLiteral("Fechar"), this, &QDialog::reject);
    // irPara sets the spin box back under a QSignalBlocker, so this connection does not loop.
    connect(m_pagina, &QSpinBox::valueChanged, this, [this](int n) { irPara(n); });

    m_folha = new FolhaPrevia(folhas);
    m_rolagem = new QScrollArea(this);
    m_rolagem->setAlignment(Qt::AlignCenter);
    m_rolagem->setBackgroundRole(QPalette::Dark);
    m_rolagem->setWidget(m_folha);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(m_rolagem);
    resize(900, 700);
    irPara(1);
}

int JanelaPrevia::paginaAtual() const { return m_folha->numero(); }

void JanelaPrevia::irPara(int pagina)
{
    const int total = m_folhas.paginas();
    // With zero pages the page clamps to 1, and both forward actions end up disabled because 1 < 0
    // is false.
    pagina = std::clamp(pagina, 1, std::max(1, total));
    m_folha->mostrar(pagina, m_zoom);
    const QSignalBlocker b(m_pagina);
    m_pagina->setValue(pagina);
    m_primeira->setEnabled(pagina > 1);
    m_anterior->setEnabled(pagina > 1);
    m_proxima->setEnabled(pagina < total);
    m_ultima->setEnabled(pagina < total);
    // Each page change starts at the top of the sheet.
    m_rolagem->verticalScrollBar()->setValue(0);
}

void JanelaPrevia::definirZoom(qreal zoom)
{
    // The zoom stays between 10 % and 800 %; the + and - buttons multiply or divide it by 1.25.
    m_zoom = std::clamp<qreal>(zoom, 0.1, 8);
    m_folha->mostrar(paginaAtual(), m_zoom);
}

void JanelaPrevia::ajustarLargura()
{
    const qreal papel = m_folhas.layout().fullRectPixels(m_folhas.resolucao()).width();
    // The 20 pixels leave room around the sheet: a viewport 836 wide and paper 1020 wide give (836
    // − 20) / 1020 = 0.8.
    const int largura = m_rolagem->viewport()->width() - 20;
    if (papel > 0 && largura > 0) definirZoom(largura / papel);
}

void JanelaPrevia::imprimir()
{
    QPrinter impressora(QPrinter::HighResolution);
    // The printer takes the report's own page layout, not the preview's resolution.
    impressora.setPageLayout(m_rel.pagina.layout());
    impressora.setDocName(m_rel.titulo);
    QPrintDialog dialogo(&impressora, this);
    // O relatório é desenhado de novo inteiro na impressora: um intervalo de
    // páginas escolhido aqui seria ignorado, então não é oferecido.
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialogo.exec() != QDialog::Accepted) return;
    try {
        grafico::desenhar(m_rel, m_linhas, impressora, m_momento);
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem());
    } catch (const dados::OperacaoCancelada &) {
        // A impressão parada no meio já foi abortada: nada sai pela metade.
        msg::cancelada();
    }
}

}  // namespace saida
