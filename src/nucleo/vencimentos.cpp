/*
 * Turns due dates into the fixed texts stored with each instalment. Numbers up to 999999 are
 * spelled in upper-case Portuguese from three word tables, and month names come from a fourth.
 * gerarVencimentos walks month by month from the first due date. For each instalment it builds the
 * dd/MM/yyyy date, the k/n label and the two texts from textoVencimento and extensoVencimento.
 */
#include "nucleo/vencimentos.h"

#include <QStringList>

namespace faturas {

namespace {

// The tables hold UTF-8 literals, so each word is decoded as UTF-8 and accented names such as
// MARÇO and TRÊS come out intact.
QString u(const char *s) { return QString::fromUtf8(s); }

const char *const kAte19[20] = {"ZERO",  "UM",     "DOIS",     "TRÊS",     "QUATRO",    "CINCO",     "SEIS",
                                "SETE",  "OITO",   "NOVE",     "DEZ",      "ONZE",      "DOZE",      "TREZE",
                                "QUATORZE", "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
const char *const kDezenas[10] = {"", "", "VINTE", "TRINTA", "QUARENTA", "CINQUENTA", "SESSENTA", "SETENTA",
                                  "OITENTA", "NOVENTA"};
const char *const kCentenas[10] = {"", "CENTO", "DUZENTOS", "TREZENTOS", "QUATROCENTOS", "QUINHENTOS",
                                   "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};
const char *const kMeses[12] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

// 1 a 999.
QString ate999(int n)
{
    // Precondition: 0 <= n <= 999, because n indexes the tables directly; 0 gives "ZERO", which
    // numeroPorExtenso(0) relies on.
    if (n < 20) return u(kAte19[n]);
    if (n < 100) {
        const QString d = u(kDezenas[n / 10]);
        // Tens join the unit with " E " only when there is one: 45 -> "QUARENTA E CINCO", 40 ->
        // "QUARENTA".
        return n % 10 ? d + u(" E ") + u(kAte19[n % 10]) : d;
    }
    // Only exactly 100 is "CEM"; 101 to 199 use "CENTO", e.g. 145 -> "CENTO E " + ate999(45) ->
    // "CENTO E QUARENTA E CINCO".
    if (n == 100) return u("CEM");
    const QString c = u(kCentenas[n / 100]);
    return n % 100 ? c + u(" E ") + ate999(n % 100) : c;
}

}  // namespace

QString numeroPorExtenso(int n)
{
    // Out-of-range values fall back to digits, e.g. 1000000 -> "1000000".
    if (n < 0 || n > 999999) return QString::number(n);
    if (n < 1000) return ate999(n);
    const int milhares = n / 1000, resto = n % 1000;
    // 1000 to 1999 say a bare "MIL", never "UM MIL".
    const QString mil = milhares == 1 ? u("MIL") : ate999(milhares) + u(" MIL");
    if (!resto) return mil;
    // "E" depois do milhar quando o resto é menor que cem ou centena redonda.
    const bool comE = resto < 100 || resto % 100 == 0;
    // 2008 -> "DOIS MIL E OITO"; 1300 -> "MIL E TREZENTOS"; 1450 -> "MIL QUATROCENTOS E
    // CINQUENTA".
    return mil + (comE ? u(" E ") : u(" ")) + ate999(resto);
}

// Every other day goes through numeroPorExtenso, e.g. 31 -> "TRINTA E UM".
QString diaPorExtenso(int dia) { return dia == 1 ? u("PRIMEIRO") : numeroPorExtenso(dia); }

QString anoPorExtenso(int ano) { return numeroPorExtenso(ano); }

QString nomeMes(int mes) { return mes >= 1 && mes <= 12 ? u(kMeses[mes - 1]) : QString(); }

QString textoVencimento(const QDate &d)
{
    // Day padded to two digits and year to four: 5 March 2008 -> "Vencimento 05 de MARÇO de 2008".
    return u("Vencimento %1 de %2 de %3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(nomeMes(d.month()))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString extensoVencimento(const QDate &d)
{
    return diaPorExtenso(d.day()) + u(" DE ") + nomeMes(d.month()) + u(" DE ") + anoPorExtenso(d.year());
}

QVector<Parcela> gerarVencimentos(const QDate &primeiro, int n)
{
    QVector<Parcela> r;
    // An invalid date or a count outside 1..kMaxParcelas yields an empty vector rather than
    // partial results.
    if (!primeiro.isValid() || n < 1 || n > kMaxParcelas) return r;
    r.reserve(n);
    const int dia = primeiro.day();
    for (int k = 0; k < n; ++k) {
        // Cada mês parte do dia do primeiro vencimento: o limite de um mês
        // curto não passa para o seguinte.
        const QDate mes = QDate(primeiro.year(), primeiro.month(), 1).addMonths(k);
        // First due 31/01/2008: k=1 starts at 01/02/2008, which has 29 days, so min(31, 29) gives
        // 29/02; k=2 gets 31/03 again.
        const QDate d(mes.year(), mes.month(), std::min(dia, mes.daysInMonth()));
        // The label counts from 1, so the second of three instalments is "2/3".
        r.append({d.toString(u("dd/MM/yyyy")), u("%1/%2").arg(k + 1).arg(n), textoVencimento(d),
                  extensoVencimento(d)});
    }
    return r;
}

}  // namespace faturas
