/*
 * Keeps one process-wide map from objectName to screen. QPointer entries turn null when their
 * widget is destroyed, so buscar then returns null and todas skips them.
 */
#include "common/telas.h"

#include <QHash>
#include <QPointer>

namespace telas {

namespace {
QHash<QString, QPointer<QWidget>> &registro()
{
    static QHash<QString, QPointer<QWidget>> r;
    return r;
}
}  // namespace

void registrar(QWidget *tela) { registro().insert(tela->objectName(), tela); }

void esquecer(QWidget *tela)
{
    auto it = registro().find(tela->objectName());
    // The entry is erased only if it still points to this widget, so another widget registered
    // later under the same name stays.
    if (it != registro().end() && it.value() == tela) registro().erase(it);
}

QWidget *buscar(const QString &classe) { return registro().value(classe).data(); }

QList<QWidget *> todas()
{
    QList<QWidget *> r;
    for (const auto &p : registro())
        if (p) r.append(p.data());
    return r;
}

}  // namespace telas
