/*
 * Checks CNPJ and CPF numbers and reads strict dd/mm/yyyy dates. Each document number is first
 * reduced to its bare digits by digitosDoNumero, which returns a null string for any other shape.
 * Then both check digits are recomputed with digitoModulo11 and compared with the last two digits
 * of the number.
 */
#include "nucleo/conferencias.h"

#include "nucleo/algarismos.h"

#include <QList>
#include <QPair>

namespace campos {

namespace {

// Tira os separadores quando estão exatamente nas posições esperadas; com o
// tamanho só de dígitos o texto vale como está. Devolve nulo se não serve.
QString digitosDoNumero(const QString &texto, int tamanhoComSeparadores, int tamanhoDigitos,
                        const QList<QPair<int, QChar>> &separadores)
{
    QString s;
    if (texto.size() == tamanhoComSeparadores) {
        // A separator in the wrong position rejects the text before any digit is copied, so
        // "12.345678/0001-90" fails as a CNPJ.
        for (const auto &[pos, sep] : separadores)
            if (texto.at(pos) != sep) return QString();
        for (int i = 0; i < texto.size(); ++i) {
            bool ehSeparador = false;
            for (const auto &par : separadores)
                if (par.first == i) ehSeparador = true;
            if (!ehSeparador) s.append(texto.at(i));
        }
    } else if (texto.size() == tamanhoDigitos) {
        // Only the two exact lengths are accepted: 18 or 14 characters for a CNPJ, and 14 or 11
        // for a CPF. A text of digit length is taken whole.
        s = texto;
    } else {
        return QString();
    }
    // The characters left over must pass algarismos::somente, so a letter where a digit belongs
    // gives a null result.
    if (!algarismos::somente(s)) return QString();
    return s;
}

// Dígito verificador módulo 11 comum a CNPJ e CPF.
int digitoModulo11(const QString &digitos, const QList<int> &pesos)
{
    int soma = 0;
    for (int i = 0; i < pesos.size(); ++i) soma += digitos.at(i).digitValue() * pesos.at(i);
    // A sum of 100 leaves remainder 1, so the digit is 0. A sum of 101 leaves remainder 2, so the
    // digit is 11 - 2 = 9.
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

}  // namespace

bool ValidarCnpj(const QString &texto)
{
    const QString d = digitosDoNumero(texto, 18, 14,
                                      {{2, QLatin1Char('.')}, {6, QLatin1Char('.')},
                                       {10, QLatin1Char('/')}, {15, QLatin1Char('-')}});
    if (d.isNull()) return false;
    const int d1 = digitoModulo11(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    // The second weight list covers 13 positions, so it includes the stored first check digit
    // (d.at(12)), not the computed d1.
    const int d2 = digitoModulo11(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return d.at(12).digitValue() == d1 && d.at(13).digitValue() == d2;
}

bool ValidarCpf(const QString &texto)
{
    const QString d = digitosDoNumero(texto, 14, 11,
                                      {{3, QLatin1Char('.')}, {7, QLatin1Char('.')}, {11, QLatin1Char('-')}});
    if (d.isNull()) return false;
    // For a CPF, the first digit weighs 9 digits from 10 down to 2, and the second weighs 10
    // digits from 11 down to 2.
    const int d1 = digitoModulo11(d, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d2 = digitoModulo11(d, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return d.at(9).digitValue() == d1 && d.at(10).digitValue() == d2;
}

QDate TextoParaData(const QString &texto)
{
    if (texto.size() != 10 || texto.at(2) != QLatin1Char('/') || texto.at(5) != QLatin1Char('/'))
        return QDate();
    const QString d = texto.mid(0, 2), m = texto.mid(3, 2), a = texto.mid(6, 4);
    if (!algarismos::somente(d) || !algarismos::somente(m) || !algarismos::somente(a)) return QDate();
    // An impossible day such as 31/02 yields an invalid QDate, the same result as a bad layout.
    return QDate(a.toInt(), m.toInt(), d.toInt());
}

QString mensagemDataInvalida(const QString &texto)
{
    return QStringLiteral("'%1' não é uma data válida.").arg(texto);
}

}  // namespace campos
