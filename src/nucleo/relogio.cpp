/*
 * Keeps an optional fixed date or fixed moment in file-scope state; each setter clears the other,
 * so at most one override is active, and otherwise the system clock answers.
 */
#include "nucleo/relogio.h"

namespace relogio {

namespace {
QDate g_data;
QDateTime g_momento;
}  // namespace

QDate hoje()
{
    if (g_momento.isValid()) return g_momento.date();
    return g_data.isValid() ? g_data : QDate::currentDate();
}

QDateTime agora()
{
    if (g_momento.isValid()) return g_momento;
    const QDateTime a = QDateTime::currentDateTime();
    // Only the date is fixed: the current time of day is moved onto that date.
    return g_data.isValid() ? QDateTime(g_data, a.time()) : a;
}

void fixarHoje(const QDate &data)
{
    g_data = data;
    g_momento = QDateTime();
}

void fixarMomento(const QDateTime &momento)
{
    g_momento = momento;
    g_data = QDate();
}

QString hojeTexto() { return hoje().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace relogio
