// Contas dos relatórios de motoboy e das somas de horas.
#include "data/errodados.h"
#include "nucleo/fechamento.h"
#include "nucleo/formatacao.h"

#include <gtest/gtest.h>

using relatorios::CalculoFechamento;
using relatorios::SomaHoras;
using saida::dinheiro;

namespace {

// One order as text, in the order that ordem() takes them. A non-zero valMot makes it a
// fixed-value order whose hours are not counted: in "ordem_fixa_nao_conta_horas", 35,00 with
// 003:00 gives 000:00 hours and 35,00 in fixas. Empty, "0" and two-digit hours such as "00:50" all
// read as valid.
struct OrdemCaso {
    const char *valMot, *n, *c50, *c100;
};

// A case's inputs plus its expected texts. receber is normal, 50% and 100% values plus fixas minus
// despesasTotal. For example, 300,00 − 300,25 gives −0,25.
struct CasoFechamento {
    const char *nome;
    const char *valorHora;
    std::vector<OrdemCaso> ordens;
    std::vector<const char *> despesas;
    const char *horasN, *horas50, *horas100;
    const char *valorN, *valor50, *valor100, *fixas, *despesasTotal, *receber;
};

// Valores feitos à mão: minutos × valor da hora ÷ 60 (× 1,5 e × 2 nas faixas).
const CasoFechamento kCasos[] = {
    {"tres_ordens_de_50_minutos", "20,00", {{"0,00", "000:50", "000:00", "000:00"}, {"", "000:50", "0", ""},
                                           {"0", "00:50", "", "0"}}, {},
     "002:30", "000:00", "000:00", "50,00", "0,00", "0,00", "0,00", "0,00", "50,00"},
    {"ordem_fixa_nao_conta_horas", "20,00", {{"35,00", "003:00", "000:00", "000:00"}}, {},
     "000:00", "000:00", "000:00", "0,00", "0,00", "0,00", "35,00", "0,00", "35,00"},
    {"faixas_50_e_100", "20,00", {{"0,00", "000:00", "001:30", "001:30"}}, {},
     "000:00", "001:30", "001:30", "0,00", "45,00", "60,00", "0,00", "0,00", "105,00"},
    // Dinheiro somado como número: 280,50 + 19,75 + vazio = 300,25.
    {"despesas_somadas_como_numero", "30,00", {{"0,00", "010:00", "000:00", "000:00"}}, {"280,50", "19,75", ""},
     "010:00", "000:00", "000:00", "300,00", "0,00", "0,00", "0,00", "300,25", "-0,25"},
    {"minutos_passam_de_sessenta", "12,00", {{"0,00", "001:45", "000:40", "000:00"}, {"0,00", "000:45", "000:40", "000:05"}},
     {}, "002:30", "001:20", "000:05", "30,00", "24,00", "2,00", "0,00", "0,00", "56,00"},
    {"valor_da_hora_vazio", "", {{"0,00", "002:00", "000:00", "000:00"}}, {"10,00"},
     "002:00", "000:00", "000:00", "0,00", "0,00", "0,00", "0,00", "10,00", "-10,00"},
};

// Runs ContaDoMotoboy once per kCasos entry.
class Fechamento : public ::testing::TestWithParam<CasoFechamento> {};

}  // namespace

// Feeds every order and then every expense into one CalculoFechamento, and reads resultado() once
// at the end.
TEST_P(Fechamento, ContaDoMotoboy)
{
    const CasoFechamento &c = GetParam();
    // An empty hour value counts as zero: in "valor_da_hora_vazio", 2 hours give 0,00 and only the
    // 10,00 expense remains, so receber is −10,00.
    CalculoFechamento conta(QString::fromUtf8(c.valorHora));
    for (const OrdemCaso &o : c.ordens)
        conta.ordem(QString::fromUtf8(o.valMot), QString::fromUtf8(o.n), QString::fromUtf8(o.c50), QString::fromUtf8(o.c100));
    for (const char *d : c.despesas) conta.despesa(QString::fromUtf8(d));
    // Hours come back as HHH:MM text, and money as numbers formatted by dinheiro with a decimal
    // comma. For "minutos_passam_de_sessenta": 105+45 = 150 min → 002:30 and 150×12/60 = 30,00;
    // 40+40 = 80 min → 001:20 and 80×12/60×1,5 = 24,00; 5 min ×12/60×2 = 2,00; total 56,00.
    const relatorios::Fechamento f = conta.resultado();
    EXPECT_EQ(f.horasNormais(), QString::fromUtf8(c.horasN));
    EXPECT_EQ(f.horas50(), QString::fromUtf8(c.horas50));
    EXPECT_EQ(f.horas100(), QString::fromUtf8(c.horas100));
    EXPECT_EQ(dinheiro(f.valorNormais), QString::fromUtf8(c.valorN));
    EXPECT_EQ(dinheiro(f.valor50), QString::fromUtf8(c.valor50));
    EXPECT_EQ(dinheiro(f.valor100), QString::fromUtf8(c.valor100));
    EXPECT_EQ(dinheiro(f.valorOSFixas), QString::fromUtf8(c.fixas));
    EXPECT_EQ(dinheiro(f.totalDespesas), QString::fromUtf8(c.despesasTotal));
    EXPECT_EQ(dinheiro(f.totalReceber), QString::fromUtf8(c.receber));
}

// The parameter name comes from nome, so each nome must be unique and use only letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Casos, Fechamento, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoFechamento> &i) { return std::string(i.param.nome); });

// 600 orders × 120 min = 72000 min = 1200 h, and 1200 × 20,00 = 24000,00.
TEST(Fechamento, MilHorasOuMaisSaemDosMinutos)
{
    // 600 ordens de 2 horas normais: 1200 horas, que o texto "HHH:MM" não
    // cabe em três algarismos; o valor vem dos minutos, não do texto relido.
    CalculoFechamento conta(QStringLiteral("20,00"));
    for (int i = 0; i < 600; ++i) conta.ordem(QStringLiteral("0,00"), QStringLiteral("002:00"), QString(), QString());
    const relatorios::Fechamento f = conta.resultado();
    // The hours text grows past three digits instead of being cut.
    EXPECT_EQ(f.horasNormais(), QStringLiteral("1200:00"));
    EXPECT_EQ(dinheiro(f.valorNormais), QStringLiteral("24000,00"));
    EXPECT_EQ(dinheiro(f.totalReceber), QStringLiteral("24000,00"));
}

// Malformed input throws ErroDados rather than counting as zero: a non-digit in the minutes, a
// missing colon, or a non-numeric value.
TEST(Fechamento, HoraQueNaoEHoraParaAConta)
{
    CalculoFechamento conta(QStringLiteral("20,00"));
    EXPECT_THROW(conta.ordem(QStringLiteral("0,00"), QStringLiteral("12:5x"), QString(), QString()), dados::ErroDados);
    EXPECT_THROW(conta.ordem(QStringLiteral("0,00"), QStringLiteral("0130"), QString(), QString()), dados::ErroDados);
    EXPECT_THROW(conta.ordem(QStringLiteral("abc"), QString(), QString(), QString()), dados::ErroDados);
}

TEST(Fechamento, SalarioMenosDespesas)
{
    // 35,5 + 14,5 = 50, and 1200 − 50 = 1150. A result below zero stays negative, as in 100 −
    // 150,25 = −50,25.
    EXPECT_EQ(dinheiro(relatorios::liquidoSalario(1200.0, 35.5 + 14.5)), QStringLiteral("1150,00"));
    EXPECT_EQ(dinheiro(relatorios::liquidoSalario(100.0, 150.25)), QStringLiteral("-50,25"));
}

// semZeros drops leading zeros from hours and minutes and leaves zero minutes empty: 60 min →
// "1:", 5 min → ":5", nothing → ":". tresDigitos pads the hours to at least three digits but does
// not cut them (1001:00). Blank and "  :" add nothing.
TEST(SomaDeHoras, FormasDosRelatorios)
{
    struct Caso {
        std::vector<const char *> horas;
        const char *semZeros;
        const char *tresDigitos;
    };
    const Caso casos[] = {
        {{"01:40", "02:30"}, "4:10", "004:10"},
        {{"00:30", "00:30"}, "1:", "001:00"},
        {{"10:40", "20:35"}, "31:15", "031:15"},
        {{"", "  :", "00:00"}, ":", "000:00"},
        {{"00:05"}, ":5", "000:05"},
        {{"999:30", "001:30"}, "1001:", "1001:00"},
    };
    for (const Caso &c : casos) {
        SomaHoras s;
        for (const char *h : c.horas) s.somar(QString::fromUtf8(h));
        EXPECT_EQ(s.semZeros(), QString::fromUtf8(c.semZeros)) << c.semZeros;
        EXPECT_EQ(s.tresDigitos(), QString::fromUtf8(c.tresDigitos)) << c.tresDigitos;
    }
}
