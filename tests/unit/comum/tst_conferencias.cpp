// Conferências puras: CNPJ, CPF, dinheiro e datas.
#include "nucleo/conferencias.h"

#include "data/dinheiro.h"

#include <gtest/gtest.h>

using namespace campos;

namespace {

// A table row: the text, the expected result, and a reason printed next to the text when the row
// fails.
struct CasoNumero {
    const char *texto;
    bool valido;
    const char *porque;
};

}  // namespace

TEST(Cnpj, TabelaDeCasos)
{
    // ValidarCnpj accepts the 14 digits either bare or with separators exactly as in
    // "11.222.333/0001-81". A wrong length, a moved or changed separator, a letter, a trailing
    // blank or an empty mask is refused even before the check digits count. One row covers the
    // case where a remainder leads to digit 0 rather than 10.
    const CasoNumero casos[] = {
        {"11.222.333/0001-81", true, "com separadores"},
        {"11222333000181", true, "só os 14 dígitos"},
        {"04.252.011/0001-10", true, "segundo dígito 0"},
        {"68362699872600", true, "resto 1 dá dígito 0, não 10"},
        {"11222333000182", false, "segundo dígito errado"},
        {"11222333000191", false, "primeiro dígito errado"},
        {"11.222.333/0001-82", false, "com separadores e dígito errado"},
        {"11.222.333.0001-81", false, "barra trocada por ponto"},
        {"11.222.333/0001.81", false, "hífen trocado por ponto"},
        {"112.22.333/0001-81", false, "separador fora do lugar"},
        {"11.222.333/000181", false, "17 caracteres"},
        {"1122233300018", false, "13 dígitos"},
        {"112223330001810", false, "15 dígitos"},
        {"1122233300018A", false, "letra no lugar de dígito"},
        {"11.222.333/0001-8 ", false, "máscara com branco no fim"},
        {"  .   .   /    -  ", false, "máscara vazia"},
        {"", false, "vazio"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidarCnpj(QString::fromUtf8(c.texto)), c.valido) << c.texto << " (" << c.porque << ")";
}

TEST(Cpf, TabelaDeCasos)
{
    // ValidarCpf follows the same pattern as the CNPJ table: 11 bare digits or exactly the
    // "529.982.247-25" layout. Rows cover each wrong check digit and a remainder of 1 giving 0.
    const CasoNumero casos[] = {
        {"529.982.247-25", true, "com separadores"},
        {"52998224725", true, "só os 11 dígitos"},
        {"30401198006", true, "resto 1 no primeiro dígito dá 0"},
        {"111.444.777-35", true, "outro válido"},
        {"52998224726", false, "segundo dígito errado"},
        {"52998224715", false, "primeiro dígito errado"},
        {"529.982.247.25", false, "hífen trocado por ponto"},
        {"529-982.247.25", false, "separadores trocados"},
        {"5299.82.247-25", false, "separador fora do lugar"},
        {"529.982.24725", false, "13 caracteres"},
        {"5299822472", false, "10 dígitos"},
        {"529982247250", false, "12 dígitos"},
        {"5299822472X", false, "letra"},
        {"   .   .   -  ", false, "máscara vazia"},
        {"", false, "vazio"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidarCpf(QString::fromUtf8(c.texto)), c.valido) << c.texto << " (" << c.porque << ")";
}

TEST(Valor, FormatacaoDeTextosDigitados)
{
    struct Caso {
        const char *entrada;
        const char *saida;
    };
    // Rounding works on the typed decimal text, so "1,005" goes up to "1,01" and "0,995" to
    // "1,00". Negatives round the same way ("-2,345" gives "-2,35"), and a value that rounds to
    // zero loses its sign ("-0,001" gives "0,00"). A missing integer part or missing decimals are
    // filled in.
    const Caso casos[] = {
        {"", "0,00"},           {"5", "5,00"},         {"0,5", "0,50"},        {"1234", "1234,00"},
        {",5", "0,50"},         {"5,", "5,00"},        {"007", "7,00"},        {"12,345", "12,35"},
        {"1,005", "1,01"},      {"1,004", "1,00"},     {"0,995", "1,00"},      {"99,999", "100,00"},
        {"1234567,891", "1234567,89"},                 {"0,001", "0,00"},      {"-2,345", "-2,35"},
        {"-0,001", "0,00"},
    };
    for (const auto &c : casos) {
        bool ok = false;
        EXPECT_EQ(dinheiro::Reformatar(QString::fromUtf8(c.entrada), &ok), QString::fromUtf8(c.saida)) << c.entrada;
        EXPECT_TRUE(ok) << c.entrada;
    }
}

TEST(Valor, TextoQueNaoENumeroFicaComoDigitado)
{
    // Each text that is not a number comes back unchanged, with ok false and an error quoting the
    // text in single quotes.
    for (const char *entrada : {",", "1,,2", ",,", "1.5", "abc", "1,2,3", "-", "1 2", "1e3", "+5"}) {
        const QString texto = QString::fromUtf8(entrada);
        bool ok = true;
        QString erro;
        EXPECT_EQ(dinheiro::Reformatar(texto, &ok, &erro), texto) << entrada;
        EXPECT_FALSE(ok) << entrada;
        EXPECT_TRUE(erro.contains(QLatin1Char('\'') + texto + QLatin1Char('\''))) << erro.toStdString();
    }
}

TEST(Valor, LeituraDeTexto)
{
    double v = -1;
    EXPECT_TRUE(dinheiro::Ler(QStringLiteral("1234,56"), &v));
    EXPECT_DOUBLE_EQ(v, 1234.56);
    EXPECT_TRUE(dinheiro::Ler(QStringLiteral(",5"), &v));
    EXPECT_DOUBLE_EQ(v, 0.5);
    EXPECT_TRUE(dinheiro::Ler(QStringLiteral("-3"), &v));
    EXPECT_DOUBLE_EQ(v, -3.0);
    // O ponto não é separador decimal nem de milhar.
    EXPECT_FALSE(dinheiro::Ler(QStringLiteral("1.234"), &v));
    // Vazio (ou só brancos) vale zero, como em toda leitura de dinheiro.
    v = -1;
    // Blank text reads as zero; v is reset first so the check proves it is written.
    EXPECT_TRUE(dinheiro::Ler(QStringLiteral("  "), &v));
    EXPECT_EQ(v, 0.0);
}

TEST(Valor, NumeroCalculadoArredondaComoAPlataforma)
{
    struct Caso {
        double valor;
        const char *texto;
    };
    // Formatar works from the double. 1.005 and 2.675 are stored slightly below their written
    // value, yet both round up to "1,01" and "2,68". -0.004 gives "0,00", without a minus sign.
    const Caso casos[] = {
        {0.0, "0,00"},         {0.5, "0,50"},        {1234.0, "1234,00"},     {1.005, "1,01"},
        {2.675, "2,68"},       {0.1 + 0.2, "0,30"},  {-2.345, "-2,35"},       {-0.004, "0,00"},
        {99.995, "100,00"},    {1234567.891, "1234567,89"},                   {1e-9, "0,00"},
    };
    for (const auto &c : casos) EXPECT_EQ(dinheiro::Formatar(c.valor), QString::fromUtf8(c.texto)) << c.valor;
}

TEST(Data, LeituraEstrita)
{
    // TextoParaData requires day, month and year with slashes and a two-digit day. A blank-padded
    // day, an unpadded day, dashes, an impossible date or dataVazia() give an invalid QDate.
    EXPECT_EQ(TextoParaData(QStringLiteral("29/02/2008")), QDate(2008, 2, 29));
    EXPECT_FALSE(TextoParaData(QStringLiteral("29/02/2007")).isValid());
    EXPECT_FALSE(TextoParaData(QStringLiteral("1 /10/2007")).isValid());
    EXPECT_FALSE(TextoParaData(QStringLiteral("01-10-2007")).isValid());
    EXPECT_FALSE(TextoParaData(QStringLiteral("1/10/2007")).isValid());
    EXPECT_FALSE(TextoParaData(dataVazia()).isValid());
}
