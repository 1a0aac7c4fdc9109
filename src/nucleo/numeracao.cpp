/*
 * Computes the next key from the highest stored one: leading zeros are stripped, one is added and
 * the result is padded back to the field width, with either the number or a ready-to-show message
 * in the returned Proximo.
 */
#include "nucleo/numeracao.h"

#include "nucleo/algarismos.h"

namespace numeracao {

Proximo proximoNumero(const QString &ultimo, int digitos)
{
    Proximo r;
    // Used only in the error messages; any width other than kDigitosCodigo is called "número".
    const QString nome = digitos == kDigitosCodigo ? QStringLiteral("código") : QStringLiteral("número");
    const QString t = ultimo.trimmed();
    if (t.isEmpty()) {
        // No record yet: the first key is 1 padded to the width, e.g. "000001" for 6 digits.
        r.numero = algarismos::comZeros(QStringLiteral("1"), digitos);
        return r;
    }
    if (!algarismos::somente(t)) {
        r.erro = QStringLiteral("O último %1 cadastrado, \"%2\", não é numérico. Corrija esse registro antes de "
                                "incluir um novo.")
                     .arg(nome, t);
        return r;
    }
    QString semZeros = t;
    while (semZeros.size() > 1 && semZeros.startsWith(QLatin1Char('0'))) semZeros.remove(0, 1);
    // A value already longer than the width skips toLongLong and goes straight to the error below.
    // Example: "000041" -> "41" -> "42" -> "000042"; "999999" -> "1000000", 7 characters for 6
    // digits, refused.
    const QString texto = semZeros.size() > digitos ? semZeros : QString::number(semZeros.toLongLong() + 1);
    if (texto.size() > digitos) {
        r.erro = QStringLiteral("Não há mais %1s livres: o último cadastrado é \"%2\" e o %1 tem %3 algarismos.")
                     .arg(nome, t)
                     .arg(digitos);
        return r;
    }
    r.numero = algarismos::comZeros(texto, digitos);
    return r;
}

}  // namespace numeracao
