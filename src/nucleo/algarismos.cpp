/*
 * Two string helpers for numeric keys that work on characters only and never convert to numbers.
 */
#include "nucleo/algarismos.h"

namespace algarismos {

bool somente(const QString &texto)
{
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// For example, "42" at width 6 becomes "000042", while "1234567" stays whole because nothing is
// truncated.
QString comZeros(const QString &texto, int largura) { return texto.rightJustified(largura, QLatin1Char('0')); }

}  // namespace algarismos
