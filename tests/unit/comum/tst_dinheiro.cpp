// A regra única do dinheiro, as chaves de algarismos e o próximo número de chave.
#include "nucleo/algarismos.h"
#include "data/dinheiro.h"
#include "nucleo/numeracao.h"

#include <cfloat>
#include <gtest/gtest.h>

namespace {

// Shorthand to build a QString from UTF-8 text in the tables.
QString u(const char *s) { return QString::fromUtf8(s); }

}  // namespace

TEST(Dinheiro, FormasAceitas)
{
    // Ler trims surrounding blanks and reads empty text as 0. It allows a missing integer or
    // decimal part and a leading minus. Up to 15 integer digits are accepted, not counting leading
    // zeros. Longer fractional parts, up to 20 decimals, are also accepted even beyond 15
    // significant digits.
    const struct {
        QString texto;
        double valor;
    } casos[] = {
        {u(""), 0.0},
        {u("   "), 0.0},
        {u("5"), 5.0},
        {u("0,5"), 0.5},
        {u(",5"), 0.5},
        {u("5,"), 5.0},
        {u(" 7,25 "), 7.25},
        {u("-3,5"), -3.5},
        {u("000012"), 12.0},
        {u("1234,56"), 1234.56},
        {u("999999999999999"), 999999999999999.0},  // 15 algarismos inteiros
        {u("0000000000000000000001"), 1.0},         // zeros à esquerda não contam
        {u("0,0166666666666667"), 0.0166666666666667},
        {u("12345678,1234567891"), 12345678.1234567891},  // mais de 15 significativos
        {u("0,12345678901234567890"), 0.1234567890123456789},  // 20 decimais
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        double v = -1;
        QString erro;
        ASSERT_TRUE(dinheiro::Ler(c.texto, &v, &erro)) << erro.toStdString();
        EXPECT_DOUBLE_EQ(v, c.valor);
    }
}

// Ponto, milhar, expoente e sinal de mais saem da regra; e nenhum texto com
// mais algarismos do que qualquer tela deixa digitar (o que derrubava o preço).
TEST(Dinheiro, FormasRecusadasComAMensagem)
{
    // Every refusal gives exactly "'<text>' não é um valor válido.". The limits are shown by 16
    // integer digits, 21 decimals, and a fraction with 318 decimals. A non-ASCII digit, a dot, an
    // exponent and a plus sign are also refused.
    const QString recusados[] = {
        u("1.234"), u("1.234,56"), u("1e3"), u("1E3"), u("+5"), u(","), u("1,,2"), u("1,2,3"), u("-"),
        u("abc"), u("1 2"), u("12a"), u("--1"), u("٣"),  // algarismo arábico
        u("1234567890123456"),                         // 16 inteiros
        QString(64, QLatin1Char('9')),                  // 64 algarismos
        u("0,") + QString(21, QLatin1Char('1')),         // 21 decimais
        u("0,") + QString(315, QLatin1Char('0')) + u("166"),  // 1,66e-316
    };
    for (const QString &t : recusados) {
        SCOPED_TRACE(t.left(40).toStdString());
        double v = 7;
        QString erro;
        EXPECT_FALSE(dinheiro::Ler(t, &v, &erro));
        EXPECT_EQ(erro, u("'") + t + u("' não é um valor válido."));
    }
}

// O texto decimal cresce com o expoente: nenhum valor tem tamanho fixo.
TEST(Dinheiro, TextoDecimalDeValoresExtremos)
{
    // TextoDecimal writes the full decimal expansion without an exponent: 1e100 becomes "1"
    // followed by 100 zeros, and -1.5e70 becomes "-15" followed by 69 zeros. DBL_MAX gives 309
    // characters. Tiny values get "0," and the leading zeros before their significant digits.
    EXPECT_EQ(dinheiro::TextoDecimal(1e100), u("1") + QString(100, QLatin1Char('0')));
    EXPECT_EQ(dinheiro::TextoDecimal(-1.5e70), u("-15") + QString(69, QLatin1Char('0')));
    // Subnormal: os 15 algarismos são os da representação binária.
    EXPECT_EQ(dinheiro::TextoDecimal(1.66e-316), u("0,") + QString(315, QLatin1Char('0')) + u("165999999757841"));
    EXPECT_EQ(dinheiro::TextoDecimal(DBL_MAX).size(), 309);
    EXPECT_TRUE(dinheiro::TextoDecimal(4.9406564584124654e-324).endsWith(u("494065645841247")));
    EXPECT_EQ(dinheiro::TextoDecimal(1e-30), u("0,") + QString(29, QLatin1Char('0')) + u("1"));
}

TEST(Dinheiro, FormatadoVoltaPelaMesmaRegra)
{
    // Each formatted value reads back to the same double. Exactly two digits follow the comma: for
    // "0,50" the size 4 minus the comma index 1 gives 3.
    for (double v : {0.0, 0.5, 1234.56, 150000.0, 12345.0, -2.35, 99999999.99}) {
        const QString t = dinheiro::Formatar(v);
        double relido = -1;
        ASSERT_TRUE(dinheiro::Ler(t, &relido)) << t.toStdString();
        EXPECT_DOUBLE_EQ(relido, v) << t.toStdString();
        EXPECT_EQ(t.size() - t.indexOf(QLatin1Char(',')), 3) << t.toStdString();  // sempre duas casas
    }
}

// O atalho do texto já formatado: sai como está exatamente quando a volta
// por número daria o mesmo texto; o sinal segue o de Formatar.
TEST(Dinheiro, JaFormatadoSoQuandoAVoltaPorNumeroDariaOMesmo)
{
    // JaFormatado accepts only the exact form Formatar produces: no leading zero except a single
    // "0", exactly two decimals, no blanks, and no "-0,00". The loop also checks, for every
    // readable text, that Formatar(Ler(t)) == t holds exactly for the rows marked true.
    const struct {
        const char *texto;
        bool formatado;
    } casos[] = {
        {"0,50", true},     {"1234,50", true},  {"0,00", true},    {"-3,00", true},   {"-0,50", true},
        {"-1234,56", true}, {"-0,00", false},   {"00,10", false},  {"0123,45", false}, {"-03,00", false},
        {"1,5", false},     {"1,500", false},   {",50", false},    {"-,50", false},   {"", false},
        {"-", false},       {" 1,50", false},   {"1,50 ", false},  {"1,5a", false},   {"1.234,50", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        const QString t = u(c.texto);
        EXPECT_EQ(dinheiro::JaFormatado(t), c.formatado);
        double v = 0;
        if (dinheiro::Ler(t, &v)) {
            EXPECT_EQ(dinheiro::Formatar(v) == t, c.formatado);
        }
    }
}

TEST(Dinheiro, ReformatarDevolveOTextoDoValorOuOTextoIntocado)
{
    const struct {
        const char *entrada;
        const char *saida;
        bool ok;
    } casos[] = {
        {"", "0,00", true},        {"   ", "0,00", true},     {"5", "5,00", true},       {"1234,5", "1234,50", true},
        {"-3,00", "-3,00", true},  {"-3", "-3,00", true},     {"-0,00", "0,00", true},   {"-0,001", "0,00", true},
        {"00,10", "0,10", true},   {" 1,50", "1,50", true},   {"2,675", "2,68", true},   {"1,5a", "1,5a", false},
        {"1.234", "1.234", false}, {"abc", "abc", false},
    };
    // Readable text comes back as Formatar would write it, with ok true and an empty error; "
    // 1,50" loses its blank and "-0,00" becomes "0,00". Other text comes back untouched, with ok
    // false and an error. ok starts as the opposite of the expected value, so the call must
    // actually write it.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrada);
        bool ok = !c.ok;
        QString erro;
        EXPECT_EQ(dinheiro::Reformatar(u(c.entrada), &ok, &erro), u(c.saida));
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(erro.isEmpty(), c.ok) << erro.toStdString();
    }
}

TEST(Algarismos, SomenteEComZeros)
{
    const struct {
        const char *texto;
        bool somente;
        const char *seis;  // com zeros até 6
    } casos[] = {
        {"1", true, "000001"},        {"000042", true, "000042"},   {"1234567", true, "1234567"},
        {"", false, "000000"},        {" 12", false, "000 12"},     {"12 ", false, "00012 "},
        {"-5", false, "0000-5"},      {"12A", false, "00012A"},     {"1,5", false, "0001,5"},
        {"\u0663", false, "00000\u0663"},  // algarismo arábico-índico não é chave
    };
    // somente is true only for non-empty text made of ASCII digits. comZeros pads on the left with
    // '0' up to the width whatever the content ("-5" becomes "0000-5"), and longer text is left as
    // it is ("1234567").
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        const QString t = u(c.texto);
        EXPECT_EQ(algarismos::somente(t), c.somente);
        EXPECT_EQ(algarismos::comZeros(t, 6), u(c.seis));
    }
}

TEST(Numeracao, ProximoNumero)
{
    const struct {
        const char *ultimo;
        int digitos;
        const char *esperado;  // "" = recusado
        const char *trecho;    // parte da mensagem quando recusado
    } casos[] = {
        {"", 6, "000001", ""},
        {"   ", 6, "000001", ""},
        {"000041", 6, "000042", ""},
        {"000099", 6, "000100", ""},
        {"7", 6, "000008", ""},
        {"000007  ", 6, "000008", ""},
        {"999998", 6, "999999", ""},
        {"999999", 6, "", "Não há mais códigos livres"},  // nunca "1000000" cortado
        {"ABC", 6, "", "\"ABC\", não é numérico"},
        {"12A", 6, "", "\"12A\", não é numérico"},
        {"-5", 6, "", "não é numérico"},
        {"", 10, "0000000001", ""},
        {"0000000041", 10, "0000000042", ""},
        {"9999999999", 10, "", "Não há mais números livres"},
        {"OS-1", 10, "", "\"OS-1\", não é numérico"},
        {"99999999999999999999999", 10, "", "Não há mais números livres"},
        {"0000000000000000000000000000042", 10, "0000000043", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ultimo);
        // Blank or empty input starts at 1, and trailing blanks are ignored ("000007  " gives
        // "000008"). Extra leading zeros beyond the width are accepted. When the result would not
        // fit in the width, it is refused instead of growing or wrapping, and the refusal wording
        // differs between the 6- and 10-digit cases. Non-numeric input is quoted in the message.
        const numeracao::Proximo p = numeracao::proximoNumero(u(c.ultimo), c.digitos);
        EXPECT_EQ(p.numero, u(c.esperado));
        // ok() must be true exactly when a number is expected, that is, when the expected C string
        // is not empty.
        EXPECT_EQ(p.ok(), *c.esperado != 0);
        if (*c.esperado == 0) EXPECT_TRUE(p.erro.contains(u(c.trecho))) << p.erro.toStdString();
        else EXPECT_TRUE(p.erro.isEmpty());
    }
}
