/*
 * Turns script text into steps. lerRoteiro cuts the text into lines, removes a trailing carriage
 * return, and passes each line to dividir, which breaks it into words using shell-like quoting and
 * escapes. dividir uses hex to read the two digits of a \x escape. Lines that give no words,
 * whether blank or comment-only, are dropped. The first syntax error stops the whole read and
 * reports its line number.
 */
#include "roteiro.h"

namespace {

// Returns the value of one hexadecimal digit in either case, or -1 for any other character, so the
// caller can reject short or malformed escapes.
int hex(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

bool dividir(const QString &linha, QStringList *partes, QString *erro)
{
    int i = 0;
    const int n = linha.size();
    while (i < n) {
        const QChar c = linha[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // An unquoted # ends the line only at the start of a word; inside a word or inside quotes
        // it is kept as ordinary text.
        if (c == QLatin1Char('#')) break;
        // Uma palavra junta trechos soltos e trechos entre aspas, como no
        // shell: CAMPO="valor com espaços" é uma palavra só.
        QString palavra;
        while (i < n && !linha[i].isSpace()) {
            if (linha[i] != QLatin1Char('"')) {
                palavra += linha[i++];
                continue;
            }
            ++i;
            bool fechou = false;
            while (i < n) {
                const QChar d = linha[i++];
                if (d == QLatin1Char('"')) {
                    fechou = true;
                    break;
                }
                if (d != QLatin1Char('\\')) {
                    palavra += d;
                    continue;
                }
                // A backslash as the last character leaves the inner loop with fechou still false,
                // so it is reported as unclosed quotes.
                if (i >= n) break;
                const QChar e = linha[i++];
                switch (e.unicode()) {
                case '"': palavra += QLatin1Char('"'); break;
                case '\\': palavra += QLatin1Char('\\'); break;
                case 'r': palavra += QLatin1Char('\r'); break;
                case 'n': palavra += QLatin1Char('\n'); break;
                case 't': palavra += QLatin1Char('\t'); break;
                case 'x': {
                    // Both digits are bounds-checked before they are read; for example \x41 gives
                    // 4*16+1 = 65, and i then moves past the two digits.
                    const int a = i < n ? hex(linha[i]) : -1;
                    const int b = i + 1 < n ? hex(linha[i + 1]) : -1;
                    if (a < 0 || b < 0) {
                        *erro = QStringLiteral("escape \\x sem dois dígitos hexadecimais");
                        return false;
                    }
                    palavra += QChar(a * 16 + b);
                    i += 2;
                    break;
                }
                default:
                    *erro = QStringLiteral("escape desconhecido \\%1").arg(e);
                    return false;
                }
            }
            if (!fechou) {
                *erro = QStringLiteral("aspas sem fechamento");
                return false;
            }
        }
        // An empty quoted pair still appends an empty word, so "" counts as an argument.
        partes->append(palavra);
    }
    return true;
}

}  // namespace

bool lerRoteiro(const QString &conteudo, QVector<Passo> *passos, QString *erro)
{
    const QStringList linhas = conteudo.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        QString l = linhas[i];
        // The text is split on \n only, so the \r of a CRLF file is removed here before the line
        // is trimmed and split.
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        Passo p;
        // The number is one-based and counts blank and comment lines too, so it matches the line
        // in the script file as written.
        p.linha = i + 1;
        p.texto = l.trimmed();
        QString e;
        if (!dividir(l, &p.partes, &e)) {
            *erro = QStringLiteral("linha %1: %2").arg(i + 1).arg(e);
            return false;
        }
        if (!p.partes.isEmpty()) passos->append(p);
    }
    return true;
}
