// Textos de valor e de hora do preço da ordem.
#include "nucleo/textovalor.h"

#include "data/dinheiro.h"
#include "data/errodados.h"
#include "nucleo/formatacao.h"
#include "data/textocampo.h"

#include <gtest/gtest.h>

using namespace servico;

namespace {

TEST(FormatarMoeda, MascaraDuasCasas)
{
    // Currency output has two decimals, a comma and no thousands separator. Halves round away from
    // zero on both sides. The decimal text of the input decides the rounding, not its binary
    // value, so 0.025 and 1.005 round up. A negative that rounds to zero prints with no sign.
    const struct {
        double valor;
        const char *texto;
    } casos[] = {
        {0.0, "0,00"},
        {-0.0, "0,00"},
        {0.5, "0,50"},
        {5.0, "5,00"},
        {1234.0, "1234,00"},      // sem separador de milhar
        {1234567.891, "1234567,89"},
        {0.125, "0,13"},          // meio exato sobe
        {0.025, "0,03"},          // guardado como 0,02499999...: ruído binário não conta
        {1.005, "1,01"},
        {2.675, "2,68"},
        {0.004, "0,00"},
        {0.0049999, "0,00"},
        {0.005, "0,01"},
        {59.999999999999, "60,00"},
        {-5.0, "-5,00"},
        {-0.125, "-0,13"},        // metade para longe do zero também nos negativos
        {-0.001, "0,00"},
        {50.416666666666664, "50,42"},
    };
    for (const auto &c : casos) {
        // The trace labels each failure with the input value.
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(dinheiro::Formatar(c.valor), QString::fromUtf8(c.texto));
    }
}

TEST(TextoDecimal, QuinzeSignificativosSemZerosNemExpoente)
{
    // Decimal text keeps at most 15 significant digits, drops trailing zeros and a bare comma, and
    // never uses an exponent. So 1/3 gives fifteen 3s, 19.999999999999996 becomes 20, and 1.5e16
    // prints in full.
    const struct {
        double valor;
        const char *texto;
    } casos[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {60.0, "60"},
        {180.0, "180"},
        {2.5, "2,5"},
        {-2.5, "-2,5"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {121 * (25.0 / 60.0), "50,4166666666667"},
        {123456.789, "123456,789"},
        {0.00001, "0,00001"},
        {0.000123, "0,000123"},
        {1e15, "1000000000000000"},
        {1.5e16, "15000000000000000"},
        {19.999999999999996, "20"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(dinheiro::TextoDecimal(c.valor), QString::fromUtf8(c.texto));
    }
}

TEST(LerValor, FormasAceitas)
{
    // Blank text reads as 0. A leading or trailing comma, surrounding spaces, a minus sign and
    // leading zeros are accepted, and 15 integer digits still fit alongside a decimal.
    const struct {
        const char *texto;
        double valor;
    } casos[] = {
        {"", 0.0}, {"   ", 0.0}, {"5", 5.0}, {"0,5", 0.5}, {",5", 0.5}, {"5,", 5.0},
        {" 7,25 ", 7.25}, {"123,45", 123.45}, {"-3,5", -3.5}, {"000012", 12.0},
        {"123456789012345,5", 123456789012345.5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        // The −1 preset shows the reader really wrote its result, including the 0 for empty text.
        double v = -1;
        QString erro;
        ASSERT_TRUE(dinheiro::Ler(QString::fromUtf8(c.texto), &v, &erro)) << erro.toStdString();
        EXPECT_DOUBLE_EQ(v, c.valor);
    }
}

TEST(LerValor, TextoQueNaoEhNumeroDaErroComOTexto)
{
    // Inclui o que passa de qualquer tela: 16 algarismos inteiros, 64 e 100
    // algarismos (estouravam o texto do preço) e decimais demais.
    for (const char *t : {",", "1,,2", "1,2,3", "1.5", "abc", "-", "1 2", "12a", "1e3", "1.234",
                          "1234567890123456,5",
                          "9999999999999999999999999999999999999999999999999999999999999999",
                          "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
                          "0,000000000000000000001"}) {
        SCOPED_TRACE(t);
        double v = 0;
        QString erro;
        EXPECT_FALSE(dinheiro::Ler(QString::fromUtf8(t), &v, &erro));
        EXPECT_TRUE(erro.contains(QLatin1Char('\'') + QString::fromUtf8(t) + QLatin1Char('\''))) << erro.toStdString();
    }
}

TEST(TextoDuracao, HorasComTresAlgarismos)
{
    // Hours are padded to at least three digits and grow as needed (60000 min gives 1000:00).
    // Minutes always take two digits, and a negative duration gets a leading minus.
    const struct {
        int minutos;
        const char *texto;
    } casos[] = {
        {0, "000:00"}, {59, "000:59"}, {60, "001:00"}, {125, "002:05"}, {1499, "024:59"},
        {5999, "099:59"}, {6000, "100:00"}, {60000, "1000:00"}, {-240, "-004:00"},
    };
    for (const auto &c : casos) EXPECT_EQ(TextoDuracao(c.minutos), QString::fromUtf8(c.texto)) << c.minutos;
}

TEST(Hora, BrancoELeitura)
{
    // Spaces, underscores and the colon alone count as blank. Any single digit makes the time
    // non-blank.
    for (const char *t : {"", "  :", "  :  ", "__:__"}) EXPECT_TRUE(HoraEmBranco(QString::fromUtf8(t))) << t;
    for (const char *t : {"08:00", "0 :  ", "  : 5"}) EXPECT_FALSE(HoraEmBranco(QString::fromUtf8(t))) << t;

    const struct {
        const char *texto;
        int h, m;
    } casos[] = {{"08:30", 8, 30}, {"24:59", 24, 59}, {"  :", 0, 0}, {"", 0, 0}, {" 8:05", 8, 5}, {"12:  ", 12, 0}};
    for (const auto &c : casos) {
        int h = -1, m = -1;
        QString erro;
        ASSERT_TRUE(LerHora(QString::fromUtf8(c.texto), &h, &m, &erro)) << c.texto;
        EXPECT_EQ(h, c.h) << c.texto;
        EXPECT_EQ(m, c.m) << c.texto;
    }
    int h, m;
    QString erro;
    // Letters make the read fail and always leave a message.
    EXPECT_FALSE(LerHora(QStringLiteral("ab:cd"), &h, &m, &erro));
    EXPECT_FALSE(erro.isEmpty());
}

}  // namespace

// Um só leitor de dinheiro: tela, preço, tabela e relatórios aceitam e
// recusam os mesmos textos e leem o mesmo número.
TEST(LerValor, OsLeitoresDoProgramaConcordam)
{
    // Each text goes through four readers: dinheiro::Ler, Reformatar, the Decimal field conversion
    // for the table, and saida::lerValor. All four must accept or reject it together. Where
    // accepted, the report reader must return the identical double and saida::dinheiro must format
    // exactly like Formatar.
    const char *textos[] = {"", "5", "0,5", ",5", "1234,56", "-3,5", "150000", "1.234", "1e3", "1,2,3", "abc",
                            "12345678901234567890", "1234,5678"};
    for (const char *t : textos) {
        SCOPED_TRACE(t);
        const QString texto = QString::fromUtf8(t);
        // The −1 sentinel means a value of 0 read from "" is a real result.
        double servico = -1;
        const bool okServico = dinheiro::Ler(texto, &servico, nullptr);
        bool okReformatado = false;
        dinheiro::Reformatar(texto, &okReformatado);
        EXPECT_EQ(okReformatado, okServico);
        QString erroTabela;
        dados::textoParaBanco(dados::TipoCampo::Decimal, texto, &erroTabela);
        EXPECT_EQ(erroTabela.isEmpty(), okServico) << erroTabela.toStdString();
        bool okSaida = true;
        double saidaValor = 0;
        // saida::lerValor signals rejection by throwing dados::ErroDados rather than returning a
        // flag, so the throw is turned into okSaida.
        try {
            saidaValor = saida::lerValor(texto);
        } catch (const dados::ErroDados &) {
            okSaida = false;
        }
        EXPECT_EQ(okSaida, okServico);
        if (okServico) {
            EXPECT_EQ(saidaValor, servico);
            EXPECT_EQ(saida::dinheiro(servico), dinheiro::Formatar(servico));
        }
    }
}
