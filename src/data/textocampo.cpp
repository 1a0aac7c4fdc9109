/*
 * Converts field values between the text the screens show and the value stored in the database, by
 * TipoCampo. textoParaBanco trims or checks the text for each type and, on refusal, returns a null
 * QVariant with the message in *erro. bancoParaTexto does the reverse and shows a database NULL as
 * an empty string. Dates are stored as ISO text: dataParaIso and isoParaData convert in each
 * direction. citar quotes SQL identifiers.
 */
#include "data/textocampo.h"

#include "data/dinheiro.h"

#include <QDate>
#include <QRegularExpression>

namespace dados {

namespace {

// O banco de origem apagava os brancos à direita dos campos alfanuméricos;
// telas e relatórios contam com isso (uma hora "  :  " volta "  :").
QString semBrancosDireita(const QString &t)
{
    // Counts back over trailing spaces only; tabs and other whitespace stay.
    int fim = t.size();
    while (fim > 0 && t.at(fim - 1) == QLatin1Char(' ')) --fim;
    // Nunca um QString nulo: iria ao banco como NULL numa coluna NOT NULL.
    return fim == 0 ? QString(QLatin1String("")) : t.left(fim);
}

// True for an empty string and for a date mask with nothing typed, such as "  /  /    " or
// "__/__/____": only spaces, slashes and underscores.
bool mascaraDataVazia(const QString &t)
{
    for (QChar c : t)
        if (c != QLatin1Char(' ') && c != QLatin1Char('/') && c != QLatin1Char('_')) return false;
    return true;
}

}  // namespace

QString citar(const QString &identificador)
{
    QString r = identificador;
    // Inner double quotes are doubled, so a"b becomes "a""b".
    r.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

QString dataParaIso(const QString &texto)
{
    // "dd/mm/aaaa", a forma de quase toda data gravada, sem a expressão
    // regular (caminho quente das cargas em lote).
    if (texto.size() == 10 && texto[2] == QLatin1Char('/') && texto[5] == QLatin1Char('/')) {
        auto numero = [&](int de, int ate, int *v) {
            *v = 0;
            for (int i = de; i < ate; ++i) {
                // isDigit alone also accepts non-ASCII digits; the second test keeps only '0' to
                // '9', so the subtraction below gives the right value.
                if (!texto[i].isDigit() || texto[i].unicode() > '9') return false;
                *v = *v * 10 + (texto[i].unicode() - '0');
            }
            return true;
        };
        int d = 0, m = 0, a = 0;
        if (numero(0, 2, &d) && numero(3, 5, &m) && numero(6, 10, &a)) {
            // Digits in the right places can still name no day: "31/02/2007" returns a null
            // QString here, which textoParaBanco reports as an invalid date.
            if (!QDate(a, m, d).isValid()) return QString();
            // Characters are copied into the dashes without parsing: "31/12/2007" becomes
            // "2007-12-31".
            QString r(10, QLatin1Char('-'));
            r[0] = texto[6]; r[1] = texto[7]; r[2] = texto[8]; r[3] = texto[9];
            r[5] = texto[3]; r[6] = texto[4];
            r[8] = texto[0]; r[9] = texto[1];
            return r;
        }
    }
    // A blank mask gives an empty but non-null string, which callers take as no date rather than
    // an error.
    if (mascaraDataVazia(texto)) return QStringLiteral("");
    // Slower path for a one-digit day or month and for surrounding spaces: " 1/2/2007" gives
    // "2007-02-01".
    static const QRegularExpression formato(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = formato.match(texto.trimmed());
    if (!m.hasMatch()) return QString();
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid()) return QString();
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString isoParaData(const QString &iso)
{
    // Only the length is checked: any other 10-character text is rearranged as if it were
    // yyyy-MM-dd, and text of another length, including "", comes back unchanged.
    if (iso.size() != 10) return iso;
    // yyyy-MM-dd -> dd/MM/yyyy sem passar por QDate: é o caminho quente das varreduras.
    QString r(10, QLatin1Char('/'));
    r[0] = iso[8]; r[1] = iso[9];
    r[3] = iso[5]; r[4] = iso[6];
    r[6] = iso[0]; r[7] = iso[1]; r[8] = iso[2]; r[9] = iso[3];
    return r;
}

QVariant textoParaBanco(TipoCampo tipo, const QString &texto, QString *erro)
{
    switch (tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Hora:
    case TipoCampo::Logico:
        // Text, time and logical fields are kept as typed, apart from trailing spaces.
        return semBrancosDireita(texto);
    case TipoCampo::Data: {
        const QString iso = dataParaIso(texto);
        if (iso.isNull()) {
            if (erro) *erro = QStringLiteral("'%1' não é uma data válida.").arg(texto);
            return {};
        }
        return iso;
    }
    case TipoCampo::Decimal: {
        // A mesma regra de dinheiro das telas; guardado como escrito:
        // "1234,50" volta "1234,50".
        const QString t = texto.trimmed();
        double v = 0.0;
        if (!dinheiro::Ler(t, &v)) {
            if (erro) *erro = dinheiro::mensagemInvalido(texto);
            return {};
        }
        // When dinheiro::Ler accepts a blank field it is stored as an empty, non-null string.
        return t.isEmpty() ? QString(QLatin1String("")) : t;
    }
    case TipoCampo::Numero: {
        const QString t = texto.trimmed();
        // A blank number is stored as zero, not refused.
        if (t.isEmpty()) return QVariant(0.0);
        bool ok = false;
        QString normal = t;
        // A comma is accepted as the decimal separator: "12,5" is read as 12.5.
        normal.replace(QLatin1Char(','), QLatin1Char('.'));
        const double v = normal.toDouble(&ok);
        if (!ok) {
            if (erro) *erro = QStringLiteral("'%1' não é um valor válido.").arg(texto);
            return {};
        }
        return v;
    }
    case TipoCampo::Auto: {
        bool ok = false;
        // Unlike Numero, a blank here fails toLongLong and is refused.
        const qlonglong v = texto.trimmed().toLongLong(&ok);
        if (!ok) {
            if (erro) *erro = QStringLiteral("'%1' não é um número inteiro válido.").arg(texto);
            return {};
        }
        return v;
    }
    }
    return {};
}

QString bancoParaTexto(TipoCampo tipo, const QVariant &valor)
{
    // A database NULL shows as an empty, non-null string for every type.
    if (valor.isNull()) return QString(QLatin1String(""));
    switch (tipo) {
    case TipoCampo::Data:
        return isoParaData(valor.toString());
    case TipoCampo::Numero: {
        const double v = valor.toDouble();
        // Up to 15 significant digits, with the dot turned into a comma: 12.5 shows as "12,5" and
        // 3.0 as "3".
        QString s = QString::number(v, 'g', 15);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }
    case TipoCampo::Auto:
        return QString::number(valor.toLongLong());
    default:
        return valor.toString();
    }
}

}  // namespace dados
