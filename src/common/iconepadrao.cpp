/*
 * Caches each standard style icon in a function-local hash keyed by pixmap id, so each icon is
 * built only once.
 */
#include "common/iconepadrao.h"

#include <QApplication>
#include <QHash>

QIcon iconePadrao(QStyle::StandardPixmap p)
{
    static QHash<int, QIcon> guardados;
    const auto it = guardados.constFind(int(p));
    if (it != guardados.cend()) return *it;
    const QIcon i = QApplication::style()->standardIcon(p);
    guardados.insert(int(p), i);
    return i;
}
