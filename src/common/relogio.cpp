/*
 * Gives today's date and the current time, with the date replaced by a fixed one when set; the
 * time of day stays the real one.
 */
#include "relogio.h"

namespace relogio {

namespace {
QDate g_fixa;
}

QDate hoje() { return g_fixa.isValid() ? g_fixa : QDate::currentDate(); }

QDateTime agora()
{
    const QDateTime a = QDateTime::currentDateTime();
    return g_fixa.isValid() ? QDateTime(g_fixa, a.time()) : a;
}

void fixarHoje(const QDate &data) { g_fixa = data; }

QString hojeTexto() { return hoje().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace relogio
