/*
 * Keeps top-level windows inside the available area of their screen. ajustarNaTela is the pure
 * rule on rectangles, and manterNaTela applies it to a visible window's frame. The event filter
 * installed on the application runs it when a window is shown and again on its first exposure,
 * once the frame is real.
 */
#include "common/posicaojanela.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace janela {

QRect ajustarNaTela(const QRect &area, const QRect &moldura)
{
    if (!area.isValid() || !moldura.isValid()) return moldura;
    // Example: area 0,0 1920x1040 and frame at (1800,-20) size 400x300: the size stays, left
    // clamps to 1920-400=1520 and top to 0.
    QRect r(moldura.topLeft(), moldura.size().boundedTo(area.size()));
    r.moveLeft(qBound(area.left(), r.left(), area.right() - r.width() + 1));
    r.moveTop(qBound(area.top(), r.top(), area.bottom() - r.height() + 1));
    return r;
}

void manterNaTela(QWidget *janela)
{
    if (!janela || !janela->isWindow() || !janela->isVisible()) return;
    const Qt::WindowType tipo = janela->windowType();
    if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::SplashScreen) return;
    QScreen *tela = janela->screen();
    if (!tela) return;
    const QRect moldura = janela->frameGeometry();
    const QRect certa = ajustarNaTela(tela->availableGeometry(), moldura);
    if (certa == moldura) return;
    // The client size loses the same amount the frame must lose, so the decorations keep their
    // size.
    if (certa.size() != moldura.size()) janela->resize(janela->size() - (moldura.size() - certa.size()));
    // Numa janela já criada, move() posiciona a moldura.
    janela->move(certa.topLeft());
}

namespace {

// A moldura só é conhecida quando o gerenciador de janelas já pôs a janela
// na tela: a regra roda ao mostrar e de novo na primeira exposição.
class FiltroPosicao : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            if (w->isWindow() && w->windowHandle()) {
                // Kept by window handle because Expose reaches the QWindow, not the widget; the
                // QPointer turns null if the widget dies first.
                m_pendentes.insert(w->windowHandle(), w);
                manterNaTela(w);
            }
        } else if (e->type() == QEvent::Expose && !m_pendentes.isEmpty()) {
            auto *j = qobject_cast<QWindow *>(o);
            if (j && j->isExposed()) {
                // take() drops the entry, so the rule runs once on the first exposure after each
                // Show.
                if (QPointer<QWidget> w = m_pendentes.take(j)) manterNaTela(w);
            }
        }
        // Events are only observed, never consumed.
        return false;
    }

private:
    QHash<QWindow *, QPointer<QWidget>> m_pendentes;
};

}  // namespace

void manterJanelasNaTela(QApplication &app)
{
    const QString nome = QStringLiteral("FiltroPosicaoJanelas");
    // The object name marks an existing filter, so a second call installs nothing.
    if (app.findChild<QObject *>(nome, Qt::FindDirectChildrenOnly)) return;
    auto *filtro = new FiltroPosicao(&app);
    filtro->setObjectName(nome);
    app.installEventFilter(filtro);
}

}  // namespace janela
