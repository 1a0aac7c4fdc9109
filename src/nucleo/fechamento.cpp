/*
 * Turns hour texts into whole minutes and back, and accumulates the closing of a motoboy. ordem()
 * adds either a fixed value or three bands of minutes, despesa() adds rounded expenses, and
 * resultado() prices the minutes only at the end, using the hourly value given to the constructor.
 * Minutes stay integers until pricing, so summing many orders adds no rounding error. Money sums
 * are rounded to cents at each step through saida::centavos. Malformed text throws
 * dados::ErroDados from minutosDeHoras or saida::lerValor.
 */
#include "nucleo/fechamento.h"

#include "data/errodados.h"
#include "nucleo/formatacao.h"

namespace relatorios {

namespace {

// Parte de horas ou minutos: brancos valem zero, o resto só algarismos.
bool lerParte(const QString &parte, qint64 *valor)
{
    const QString t = parte.trimmed();
    *valor = 0;
    if (t.isEmpty()) return true;
    for (const QChar c : t)
        if (!c.isDigit()) return false;
    bool ok = false;
    *valor = t.toLongLong(&ok);
    return ok;
}

}  // namespace

qint64 minutosDeHoras(const QString &texto)
{
    const QString t = texto.trimmed();
    // A lone ":" has its colon at index 0 and would fail the dois > 0 test below, so it is
    // accepted here as zero.
    if (t.isEmpty() || t == QLatin1String("0") || t == QLatin1String(":")) return 0;
    const int dois = int(t.indexOf(QLatin1Char(':')));
    qint64 h = 0, m = 0;
    // The colon must exist and not be first: "12:30" gives h=12, m=30, so 750 minutes; "1:" gives
    // m=0 because a blank part is zero.
    const bool ok = dois > 0 ? lerParte(t.left(dois), &h) && lerParte(t.mid(dois + 1), &m) : false;
    // Minutes are not limited to 59 ("1:75" gives 135). The cap keeps h * 60 far from qint64
    // overflow.
    if (!ok || h > 10000000 || m > 10000000)
        throw dados::ErroDados(QStringLiteral("'%1' não é um horário válido.").arg(texto));
    return h * 60 + m;
}

QString horasTresDigitos(qint64 minutos)
{
    const bool negativo = minutos < 0;
    const qint64 a = negativo ? -minutos : minutos;
    return (negativo ? QStringLiteral("-") : QString()) + QStringLiteral("%1:%2")
                                                            .arg(a / 60, 3, 10, QLatin1Char('0'))
                                                            .arg(a % 60, 2, 10, QLatin1Char('0'));
}

QString horasSemZeros(qint64 minutos)
{
    const qint64 h = minutos / 60, m = minutos % 60;
    return (h ? QString::number(h) : QString()) + QLatin1Char(':') + (m ? QString::number(m) : QString());
}

CalculoFechamento::CalculoFechamento(const QString &valorHora) { m_f.valorHora = saida::lerValor(valorHora); }

void CalculoFechamento::ordem(const QString &valMot, const QString &horasN, const QString &horas50,
                              const QString &horas100)
{
    // A nonzero fixed value counts alone: the order's hours are ignored even when filled.
    const double fixo = saida::centavos(saida::lerValor(valMot));
    if (fixo != 0.0) {
        m_f.valorOSFixas = saida::centavos(m_f.valorOSFixas + fixo);
        return;
    }
    m_f.minutosNormais += minutosDeHoras(horasN);
    m_f.minutos50 += minutosDeHoras(horas50);
    m_f.minutos100 += minutosDeHoras(horas100);
}

void CalculoFechamento::despesa(const QString &valor)
{
    m_f.totalDespesas = saida::centavos(m_f.totalDespesas + saida::centavos(saida::lerValor(valor)));
}

Fechamento CalculoFechamento::resultado() const
{
    Fechamento f = m_f;
    // Example: valorHora 30,00 gives 0.5 per minute, so 90 minutes at 50 % give 90 * 1.5 * 0.5 =
    // 67.50.
    const double porMinuto = f.valorHora / 60.0;
    f.valorNormais = saida::centavos(double(f.minutosNormais) * porMinuto);
    f.valor50 = saida::centavos(double(f.minutos50) * 1.5 * porMinuto);
    f.valor100 = saida::centavos(double(f.minutos100) * 2.0 * porMinuto);
    f.totalReceber =
        saida::centavos(f.valorNormais + f.valor50 + f.valor100 + f.valorOSFixas - f.totalDespesas);
    return f;
}

double liquidoSalario(double salario, double totalDespesas)
{
    return saida::centavos(saida::centavos(salario) - saida::centavos(totalDespesas));
}

}  // namespace relatorios
