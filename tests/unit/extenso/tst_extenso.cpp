// Valor por extenso: os espaços fazem parte do resultado (os recibos antigos
// saíam assim), então toda comparação é exata, caractere a caractere.
#include "nucleo/extenso.h"

#include <gtest/gtest.h>

namespace {

// One expected spelling: the value with a comma decimal, and the exact text of ValorPorExtenso,
// including its leading, doubled and trailing spaces.
struct Caso {
    const char *valor;
    const char *extenso;
};

// gtest uses this to show a failing instance by its value alone, so the long expected text is left
// out of the parameter dump.
void PrintTo(const Caso &c, std::ostream *os) { *os << '"' << c.valor << '"'; }

class Extenso : public ::testing::TestWithParam<Caso> {};

TEST_P(Extenso, TextoExato)
{
    const Caso &c = GetParam();
    EXPECT_EQ(ValorPorExtenso(QString::fromUtf8(c.valor)), QString::fromUtf8(c.extenso));
}

// Exemplos dos recibos e bordas de cada junção.
const Caso kCentavosEReais[] = {
    {"1234,56", " Hum Mil Duzentos e Trinta e Quatro Reais Cinquenta e Seis Centavos."},
    {"15,00", " Quinze Reais "},
    {"0,50", " Cinquenta Centavos."},
    {"0,01", " Um Centavos."},
    {"0,10", " Dez Centavos."},
    {"0,11", " Onze Centavos."},
    {"0,19", " Dezenove Centavos."},
    {"0,21", " Vinte e Um Centavos."},
    {"1,00", " Um Reais "},
    {"3,00", " Três Reais "},
    {"10,00", " Dez Reais "},
    {"20,05", " Vinte Reais Cinco Centavos."},
    {"100,00", "Cem  Reais "},
    {"101,00", "Cento e Um Reais "},
    {"110,00", "Cento e Dez Reais "},
    {"120,00", "Cento e Vinte Reais "},
    {"125,30", "Cento e Vinte e Cinco Reais Trinta Centavos."},
    {"200,00", "Duzentos  Reais "},
    {"999,99", "Novecentos e Noventa e Nove Reais Noventa e Nove Centavos."},
};
// The same TextoExato test runs over each table, with the table's prefix in the test names.
INSTANTIATE_TEST_SUITE_P(Reais, Extenso, ::testing::ValuesIn(kCentavosEReais));

const Caso kMilhar[] = {
    {"1000,00", " Hum Mil   Reais "},
    {"3000,00", " Tres Mil   Reais "},
    {"2001,00", " Dois Mil  Um Reais "},
    {"11000,00", "Onze Mil   Reais "},
    {"21000,00", "Vinte e Hum Mil   Reais "},
    {"40000,00", "Quarenta Mil   Reais "},
    {"100000,00", "Cem e  Mil   Reais "},
    {"101000,00", "Cento e  Hum Mil   Reais "},
    {"110000,00", "Cento e Dez Mil   Reais "},
    {"999999,99", "Novecentos e Noventa e Nove Mil Novecentos e Noventa e Nove Reais Noventa e Nove Centavos."},
};
INSTANTIATE_TEST_SUITE_P(Milhar, Extenso, ::testing::ValuesIn(kMilhar));

const Caso kMilhoes[] = {
    {"1000000,00", " Hum Milhão  de Reais "},
    {"2000000,00", " Dois Milhões  de Reais "},
    {"3000000,00", " Tres Milhões  de Reais "},
    {"1000000,50", " Hum Milhão  de Reais Cinquenta Centavos."},
    {"1000001,00", " Hum Milhão  Um Reais "},
    {"1234567,89", " Hum Milhão Duzentos e Trinta e Quatro Mil Quinhentos e Sessenta e Sete Reais Oitenta e Nove Centavos."},
    {"2500000,00", " Dois Milhões Quinhentos e  Mil   Reais "},
    {"10000000,00", "Dez Milhões  de Reais "},
    {"11000000,00", "Onze Milhões  de Reais "},
    {"21000000,00", "Vinte e Hum Milhões  de Reais "},
    {"100000000,00", "Cem Milhões  de Reais "},
    {"101000000,00", "Cento e Hum Milhões  de Reais "},
    {"123456789,00", "Cento e Vinte e Tres Milhões Quatrocentos e Cinquenta e Seis Mil Setecentos e Oitenta e Nove Reais "},
};
INSTANTIATE_TEST_SUITE_P(Milhoes, Extenso, ::testing::ValuesIn(kMilhoes));

// Zero and empty text give an empty result, and so does any text longer than twelve characters.
// "1234567890,00" has 13 characters, and so does "0000000000,01", even though its value is one
// cent.
const Caso kVazios[] = {
    {"0,00", ""},
    {"", ""},
    {"000000000,00", ""},
    {"1234567890,00", ""},   // 13 caracteres
    {"0000000000,01", ""},   // o limite é de caracteres, não de valor
};
INSTANTIATE_TEST_SUITE_P(Vazios, Extenso, ::testing::ValuesIn(kVazios));

// Twelve characters is the longest length still read. "000000000,01" is read as one cent despite
// its leading zeros, and "999999999,99" is spelled out, while one more digit, "999999999,990",
// gives an empty result.
TEST(ExtensoLimite, DozeCaracteresAindaSaoLidos)
{
    EXPECT_EQ(ValorPorExtenso(QStringLiteral("000000000,01")), QStringLiteral(" Um Centavos."));
    EXPECT_FALSE(ValorPorExtenso(QStringLiteral("999999999,99")).isEmpty());
    EXPECT_TRUE(ValorPorExtenso(QStringLiteral("999999999,990")).isEmpty());
}

}  // namespace
