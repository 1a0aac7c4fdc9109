#include "textovalor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace servico {

namespace {

// Powers of ten from 10^0 to 10^18. They divide the integer mantissa by its decimal count; on the
// fast path decimais is at most 15, so the index stays in range.
const std::int64_t kPot10[] = {1LL,
                               10LL,
                               100LL,
                               1000LL,
                               10000LL,
                               100000LL,
                               1000000LL,
                               10000000LL,
                               100000000LL,
                               1000000000LL,
                               10000000000LL,
                               100000000000LL,
                               1000000000000LL,
                               10000000000000LL,
                               100000000000000LL,
                               1000000000000000LL,
                               10000000000000000LL,
                               100000000000000000LL,
                               1000000000000000000LL};

// 15 algarismos significativos, arredondados uma única vez a partir do valor
// binário exato. Tirar o ruído binário antes de qualquer outro arredondamento
// faz 0,025 (guardado como 0,0249999...) virar 0,03 como na calculadora.
struct Significativos {
    bool negativo = false;
    char dig[20];      // d0 d1 ... sem zeros à direita
    int n = 0;         // algarismos usados (1 a 15)
    int expoente = 0;  // valor = d0,d1d2... x 10^expoente
};

// Reads to_chars scientific text: the sign, then up to 20 digits with the point skipped, then the
// exponent. Example: 2.5e-02 gives dig "25", n 2, expoente -2.
void lerCientifico(const char *p, const char *fim, Significativos &s)
{
    s.n = 0;
    s.negativo = *p == '-';
    if (s.negativo) ++p;
    for (; p < fim && *p != 'e'; ++p)
        if (*p != '.' && s.n < 20) s.dig[s.n++] = *p;
    int exp = 0;
    bool expNeg = false;
    if (p < fim) ++p;  // 'e'
    if (p < fim && (*p == '-' || *p == '+')) expNeg = *p++ == '-';
    for (; p < fim; ++p) exp = exp * 10 + (*p - '0');
    s.expoente = expNeg ? -exp : exp;
}

// Example of the carry: 9.999999999999998e+00 has 16 digits and the 16th is 8, so it rounds up.
// Every 9 becomes 0, dig[0] becomes 1 and expoente becomes 1, and trimming the zeros leaves n 1,
// that is 10.
Significativos decompor(double v)
{
    Significativos s;
    char buf[48];
    // A forma mais curta que identifica o double é barata; com até 15
    // algarismos ela já é o arredondamento exato para 15.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    lerCientifico(buf, res.ptr, s);
    if (s.n > 15) {
        if (s.n == 16 && s.dig[15] == '5') {
            // Empate aparente: só a conversão exata sabe para que lado vai.
            res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
            lerCientifico(buf, res.ptr, s);
        } else {
            const bool sobe = s.dig[15] >= '5';
            s.n = 15;
            if (sobe) {
                int i = 14;
                while (i >= 0 && s.dig[i] == '9') s.dig[i--] = '0';
                if (i >= 0) {
                    ++s.dig[i];
                } else {
                    s.dig[0] = '1';
                    ++s.expoente;
                }
            }
        }
    }
    while (s.n > 1 && s.dig[s.n - 1] == '0') --s.n;
    return s;
}

QString deInteiro(std::int64_t n)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

}  // namespace

// Empty or all-blank text reads as 0 and succeeds. One sign, digits and at most one comma are
// accepted. Example: " -12,50 " gives mantissa 1250, decimais 2, value -12.5.
bool LerValor(const QString &texto, double *valor, QString *erro)
{
    const QChar *c = texto.constData();
    int i = 0;
    const int n = texto.size();
    while (i < n && c[i] == QLatin1Char(' ')) ++i;
    int fim = n;
    while (fim > i && c[fim - 1] == QLatin1Char(' ')) --fim;
    if (i == fim) {
        *valor = 0.0;
        return true;
    }
    bool negativo = false;
    if (c[i] == QLatin1Char('-') || c[i] == QLatin1Char('+')) negativo = c[i++] == QLatin1Char('-');
    std::int64_t mantissa = 0;
    int algarismos = 0, decimais = 0;
    bool virgula = false, valido = true;
    for (; i < fim; ++i) {
        const ushort u = c[i].unicode();
        if (u >= '0' && u <= '9') {
            if (algarismos < 18) mantissa = mantissa * 10 + (u - '0');
            else valido = false;  // além do que a tela deixa digitar: caminho lento
            ++algarismos;
            if (virgula) ++decimais;
        } else if (u == ',' && !virgula) {
            virgula = true;
        } else {
            // -1 makes the check below fail even when digits came before the bad character.
            algarismos = -1;
            break;
        }
    }
    if (algarismos <= 0) {
        if (erro) *erro = QStringLiteral("'%1' não é um valor válido.").arg(texto);
        return false;
    }
    double v;
    // Up to 15 digits the integer mantissa is exact as a double, so the division is the only
    // rounding.
    if (valido && algarismos <= 15) {
        v = double(mantissa) / double(kPot10[decimais]);
    } else {
        // Slow path: the comma becomes a point and a leading point gets a zero, so "-,5" becomes
        // "-0.5". fabs drops the sign because negativo applies it again.
        QString t = texto.trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        if (t.startsWith(QLatin1Char('.')) || t.startsWith(QLatin1String("-.")) || t.startsWith(QLatin1String("+.")))
            t.insert(t.indexOf(QLatin1Char('.')), QLatin1Char('0'));
        v = std::fabs(t.toDouble());
    }
    *valor = negativo ? -v : v;
    return true;
}

// Example for the rounding branch: 0.025 decomposes to "25" with expoente -2, so m is 1 and q is
// 2. dig[1] is '5', so q becomes 3 and the result is "0,03". Values below half a cent have m ≤ 0
// and give 0 cents, and -0.004 prints "0,00".
QString FormatarMoeda(double valor)
{
    std::int64_t centavos;
    const double c = valor * 100.0;
    if (c == std::trunc(c) && std::fabs(c) < 1e15) {
        centavos = std::int64_t(c);
    } else if (!std::isfinite(valor) || std::fabs(valor) >= 1e15) {
        return QString::number(valor, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    } else {
        const Significativos s = decompor(valor);
        // Algarismos de d0 até a casa dos centavos; o seguinte decide.
        const int m = s.expoente + 3;
        std::int64_t q = 0;
        for (int i = 0; i < m; ++i) q = q * 10 + (i < s.n ? s.dig[i] - '0' : 0);
        if (m >= 0 && m < s.n && s.dig[m] >= '5') ++q;
        centavos = s.negativo ? -q : q;
    }
    const bool negativo = centavos < 0;
    const std::int64_t a = negativo ? -centavos : centavos;
    char buf[32];
    char *p = buf;
    if (negativo) *p++ = '-';
    // Three bytes are kept back for the comma and the two cent digits.
    p = std::to_chars(p, buf + sizeof buf - 3, a / 100).ptr;  // |a| < 10^17 sempre cabe
    *p++ = ',';
    *p++ = char('0' + (a % 100) / 10);
    *p++ = char('0' + a % 10);
    return QString::fromLatin1(buf, int(p - buf));
}

// Example: 0.025 has expoente -2 and writes "0,", one zero, then "25", giving "0,025". 1234.5 has
// expoente 3 and digits 12345, giving "1234,5".
QString TextoDecimal(double valor)
{
    if (valor == 0.0) return QStringLiteral("0");  // também o -0
    if (valor == std::trunc(valor) && std::fabs(valor) < 1e15) return deInteiro(std::int64_t(valor));
    if (!std::isfinite(valor)) return QString::number(valor);

    const Significativos s = decompor(valor);
    const int usados = s.n;
    const char *dig = s.dig;
    char buf[64];
    char *p = buf;
    if (s.negativo) *p++ = '-';
    if (s.expoente >= 0) {
        for (int i = 0; i <= s.expoente; ++i) *p++ = i < usados ? dig[i] : '0';
        if (usados > s.expoente + 1) {
            *p++ = ',';
            for (int i = s.expoente + 1; i < usados; ++i) *p++ = dig[i];
        }
    } else {
        *p++ = '0';
        *p++ = ',';
        for (int i = 0; i < -s.expoente - 1; ++i) *p++ = '0';
        std::memcpy(p, dig, size_t(usados));
        p += usados;
    }
    return QString::fromLatin1(buf, int(p - buf));
}

// Hours get at least three digits and minutes two. Example: 125 gives h 2, mm 5, "002:05"; -61
// gives "-001:01".
QString TextoDuracao(int minutos)
{
    if (minutos == 0) return QStringLiteral("000:00");  // a faixa vazia é a mais comum
    const bool negativo = minutos < 0;
    const int a = negativo ? -minutos : minutos;
    const int h = a / 60, mm = a % 60;
    char buf[24];
    char *p = buf;
    if (negativo) *p++ = '-';
    if (h < 100) *p++ = '0';
    if (h < 10) *p++ = '0';
    p = std::to_chars(p, buf + sizeof buf - 3, h).ptr;
    *p++ = ':';
    *p++ = char('0' + mm / 10);
    *p++ = char('0' + mm % 10);
    return QString::fromLatin1(buf, int(p - buf));
}

bool HoraEmBranco(const QString &hora)
{
    // An empty string also counts as blank, because the loop never runs.
    for (QChar c : hora)
        if (c != QLatin1Char(' ') && c != QLatin1Char(':') && c != QLatin1Char('_')) return false;
    return true;
}

namespace {

// Par de caracteres a partir de 'inicio'; brancos nas pontas não contam.
bool lerPar(const QString &hora, int inicio, int *valor)
{
    int v = 0;
    // Positions past the end of the text are skipped, and a blank inside the pair is ignored
    // rather than read as zero, so "1_" reads as 1 and " 7" as 7.
    for (int i = inicio; i < inicio + 2 && i < hora.size(); ++i) {
        const ushort u = hora.at(i).unicode();
        if (u >= '0' && u <= '9') v = v * 10 + (u - '0');
        else if (u != ' ' && u != '_') return false;
    }
    *valor = v;
    return true;
}

}  // namespace

bool LerHora(const QString &hora, int *horas, int *minutos, QString *erro)
{
    // The separator at position 2 is never checked, and there is no range check, so "99:99" gives
    // 99 and 99. horas is already written when the minutes pair fails.
    if (lerPar(hora, 0, horas) && lerPar(hora, 3, minutos)) return true;
    if (erro) *erro = QStringLiteral("'%1' não é uma hora válida.").arg(hora);
    return false;
}

}  // namespace servico
