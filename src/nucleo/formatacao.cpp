/*
 * Shared text helpers for report output: padding to a width, reading and reformatting money text
 * through the dinheiro module, rounding to cents, applying display masks, escaping HTML and
 * checking dates. Parse failures become dados::ErroDados carrying the parser's message, so callers
 * handle a single exception type. The functions keep no state and can be called in any order.
 */
#include "nucleo/formatacao.h"

#include "data/dinheiro.h"
#include "data/errodados.h"

#include <QDate>
#include <cmath>

namespace saida {

QString esq(const QString &valor, int largura)
{
    if (valor.size() >= largura) return valor;
    return valor + QString(largura - valor.size(), QLatin1Char(' '));
}

QString dir(const QString &valor, int largura)
{
    if (valor.size() >= largura) return valor;
    return QString(largura - valor.size(), QLatin1Char(' ')) + valor;
}

double lerValor(const QString &texto)
{
    double v = 0.0;
    QString erro;
    if (!dinheiro::Ler(texto, &v, &erro)) throw dados::ErroDados(erro);
    return v;
}

double centavos(double valor)
{
    // Meio centavo arredonda para longe do zero, como na impressão.
    const double r = std::round(valor * 100.0 + (valor >= 0 ? 1e-9 : -1e-9)) / 100.0;
    // Turns a -0.0 result into 0.0 so it never prints as "-0,00".
    return r == 0.0 ? 0.0 : r;
}

QString dinheiro(double valor) { return ::dinheiro::Formatar(valor); }

QString dinheiro(const QString &texto)
{
    // Blank input gives "0,00" without calling Reformatar.
    if (texto.trimmed().isEmpty()) return QStringLiteral("0,00");
    bool ok = false;
    QString erro;
    const QString r = ::dinheiro::Reformatar(texto, &ok, &erro);
    if (!ok) throw dados::ErroDados(erro);
    return r;
}

QString aplicarMascara(double valor, const QString &mascara)
{
    // Example: "R$ #,##0.00" gives prefix "R$ ", pattern "#,##0.00", casas 2 (the characters after
    // the dot) and milhar true.
    int inicio = 0;
    while (inicio < mascara.size() && mascara[inicio] != QLatin1Char('#') && mascara[inicio] != QLatin1Char('0'))
        ++inicio;
    const QString prefixo = mascara.left(inicio);
    const QString padrao = mascara.mid(inicio);
    const int ponto = padrao.indexOf(QLatin1Char('.'));
    const int casas = ponto < 0 ? 0 : int(padrao.size() - ponto - 1);
    const bool milhar = padrao.contains(QLatin1Char(','));

    const double fator = std::pow(10.0, casas);
    // The absolute value is rounded so the sign can be added once, at the end: -1234.5 with
    // "#,##0.00" gives "1234.50", then "1.234", then "-1.234,50".
    const double r = std::round(std::fabs(valor) * fator + 1e-9) / fator;
    QString s = QString::number(r, 'f', casas);
    QString inteira = s, decimais;
    if (casas > 0) {
        inteira = s.left(s.indexOf(QLatin1Char('.')));
        decimais = s.mid(s.indexOf(QLatin1Char('.')) + 1);
    }
    if (milhar)
        for (int i = int(inteira.size()) - 3; i > 0; i -= 3) inteira.insert(i, QLatin1Char('.'));
    QString corpo = casas > 0 ? inteira + QLatin1Char(',') + decimais : inteira;
    // The sign is added only when the rounded value is nonzero: -0.004 with two places gives
    // "0,00".
    if (valor < 0 && r != 0.0) corpo.prepend(QLatin1Char('-'));
    return prefixo + corpo;
}

QString escaparHtml(const QString &texto)
{
    // Quase todo valor não tem o que escapar: volta o mesmo texto, sem cópia.
    bool algum = false;
    for (const QChar c : texto)
        if (c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('"')) {
            algum = true;
            break;
        }
    if (!algum) return texto;
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '&': r += QLatin1String("&amp;"); break;
        case '<': r += QLatin1String("&lt;"); break;
        case '>': r += QLatin1String("&gt;"); break;
        case '"': r += QLatin1String("&quot;"); break;
        default: r += c;
        }
    }
    return r;
}

bool dataValida(const QString &texto)
{
    // The length test demands the full ten characters, and QDate rejects impossible days such as
    // "31/02/2024".
    return texto.size() == 10 && QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid();
}

}  // namespace saida
