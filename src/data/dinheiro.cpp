#include "data/dinheiro.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace dinheiro {

namespace {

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

// Os 15 algarismos de m (10^14 <= m < 10^15), dois a dois.
void escrever15(char *d, std::int64_t m)
{
    static const char kPares[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    std::uint32_t alto = std::uint32_t(m / 100000000);  // 7 algarismos
    std::uint32_t baixo = std::uint32_t(m % 100000000);  // 8 algarismos
    for (int i = 14; i >= 8; i -= 2) {
        const std::uint32_t p = (baixo % 100) * 2;
        baixo /= 100;
        d[i - 1] = kPares[p];
        d[i] = kPares[p + 1];
    }
    for (int i = 6; i >= 1; i -= 2) {
        const std::uint32_t p = (alto % 100) * 2;
        alto /= 100;
        d[i - 1] = kPares[p];
        d[i] = kPares[p + 1];
    }
    d[0] = char('0' + alto);
}

// Caminho exato e caro: conversão decimal da biblioteca.
Significativos decomporExato(double v)
{
    Significativos s;
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    lerCientifico(buf, res.ptr, s);
    while (s.n > 1 && s.dig[s.n - 1] == '0') --s.n;
    return s;
}

const double kPot10d[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double escalar(double a, int k) { return k >= 0 ? a * kPot10d[k] : a / kPot10d[-k]; }

// O preço roda a cada clique e gravação: escalar por uma potência exata de
// dez e arredondar resolve quase sempre. Perto do meio entre dois valores o
// erro de uma multiplicação poderia decidir o lado; aí vale a conversão exata.
Significativos decompor(double v)
{
    const double a = std::fabs(v);
    // floor(log2 x log10(2)) erra no máximo por um para baixo; o ajuste abaixo corrige.
    int k = 14 - ((std::ilogb(a) * 1233) >> 12);
    if (k >= -21 && k <= 21) {
        double x = escalar(a, k);
        if (x >= 1e15) x = escalar(a, --k);
        else if (x < 1e14) x = escalar(a, ++k);
        if (x >= 1e14 && x < 1e15) {
            const double base = std::floor(x);
            const double frac = x - base;  // exato abaixo de 2^53
            if (std::fabs(frac - 0.5) > 0.125) {
                std::int64_t m = std::int64_t(base) + (frac > 0.5 ? 1 : 0);
                int expoente = 14 - k;
                if (m == kPot10[15]) {
                    m = kPot10[14];
                    ++expoente;
                }
                Significativos s;
                s.negativo = v < 0;
                s.expoente = expoente;
                escrever15(s.dig, m);
                s.n = 15;
                while (s.n > 1 && s.dig[s.n - 1] == '0') --s.n;
                return s;
            }
        }
    }
    return decomporExato(v);
}

// Textos curtos de algarismos: escritos direto em UTF-16, sem conversão.
QString deAscii(const char *buf, int n)
{
    QString r(n, Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(r.data());
    for (int i = 0; i < n; ++i) d[i] = char16_t(buf[i]);
    return r;
}

QString deInteiro(std::int64_t n)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    return deAscii(buf, int(res.ptr - buf));
}

}  // namespace

QString mensagemInvalido(const QString &texto) { return QStringLiteral("'%1' não é um valor válido.").arg(texto); }

bool Ler(const QString &texto, double *valor, QString *erro)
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
    const bool negativo = c[i] == QLatin1Char('-');
    if (negativo) ++i;
    // Só os algarismos a partir do primeiro diferente de zero pesam na
    // precisão; zeros à esquerda não contam no limite.
    const int inicio = i;
    std::int64_t mantissa = 0;
    int significativos = 0, inteiros = 0, decimais = 0, algarismos = 0;
    bool virgula = false;
    for (; i < fim; ++i) {
        const ushort u = c[i].unicode();
        if (u >= '0' && u <= '9') {
            ++algarismos;
            if (virgula) ++decimais;
            if (significativos > 0 || u != '0') {
                if (++significativos <= 15) mantissa = mantissa * 10 + (u - '0');
                if (!virgula) ++inteiros;
            }
            if (inteiros > kMaxInteiros || decimais > kMaxDecimais) {
                algarismos = 0;
                break;
            }
        } else if (u == ',' && !virgula) {
            virgula = true;
        } else {
            algarismos = 0;
            break;
        }
    }
    if (algarismos == 0) {
        if (erro) *erro = mensagemInvalido(texto);
        return false;
    }
    double v;
    if (significativos <= 15) {
        // Inteiro e potência de dez exatos: uma divisão arredonda certo.
        v = double(mantissa) / kPot10d[decimais];
    } else {
        // Mais de 15 algarismos: a conversão C, numa forma sem ponto decimal
        // (não depende da localidade).
        std::string digitos;
        for (int k = inicio; k < fim; ++k)
            if (c[k] != QLatin1Char(',')) digitos.push_back(char(c[k].unicode()));
        digitos += 'e';
        digitos += std::to_string(-decimais);
        v = std::strtod(digitos.c_str(), nullptr);
    }
    *valor = negativo ? -v : v;
    return true;
}

QString Formatar(double valor)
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
    p = std::to_chars(p, buf + sizeof buf - 3, a / 100).ptr;  // |a| < 10^17 sempre cabe
    *p++ = ',';
    *p++ = char('0' + (a % 100) / 10);
    *p++ = char('0' + a % 10);
    return deAscii(buf, int(p - buf));
}

QString TextoDecimal(double valor)
{
    if (valor == 0.0) return QStringLiteral("0");  // também o -0
    if (valor == std::trunc(valor) && std::fabs(valor) < 1e15) return deInteiro(std::int64_t(valor));
    if (!std::isfinite(valor)) return QString::number(valor);

    // O texto cresce com o expoente (1e300 tem 301 algarismos, 1e-300 outros
    // tantos zeros): nada de buffer de tamanho fixo.
    const Significativos s = decompor(valor);
    std::string r;
    r.reserve(size_t(s.n) + size_t(std::abs(s.expoente)) + 3);
    if (s.negativo) r += '-';
    if (s.expoente >= 0) {
        for (int i = 0; i <= s.expoente; ++i) r += i < s.n ? s.dig[i] : '0';
        if (s.n > s.expoente + 1) {
            r += ',';
            r.append(s.dig + s.expoente + 1, size_t(s.n - s.expoente - 1));
        }
    } else {
        r += "0,";
        r.append(size_t(-s.expoente - 1), '0');
        r.append(s.dig, size_t(s.n));
    }
    return deAscii(r.data(), int(r.size()));
}

bool JaFormatado(const QString &t)
{
    const qsizetype n = t.size();
    const qsizetype i = !t.isEmpty() && t[0] == QLatin1Char('-') ? 1 : 0;
    const qsizetype inteiros = n - 3 - i;
    if (inteiros < 1 || t[n - 3] != QLatin1Char(',')) return false;
    if (inteiros > 1 && t[i] == QLatin1Char('0')) return false;
    bool zero = true;
    for (qsizetype k = i; k < n; ++k) {
        if (k == n - 3) continue;
        const char16_t c = t[k].unicode();
        if (c < u'0' || c > u'9') return false;
        if (c != u'0') zero = false;
    }
    return !(zero && i == 1);
}

QString Reformatar(const QString &texto, bool *ok, QString *erro)
{
    if (ok) *ok = true;
    if (JaFormatado(texto)) return texto;
    double v = 0.0;
    if (!Ler(texto, &v, erro)) {
        if (ok) *ok = false;
        return texto;
    }
    return Formatar(v);
}

}  // namespace dinheiro
