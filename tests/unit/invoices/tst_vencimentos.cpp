/*
 * Tests gerarVencimentos, which builds n monthly installments from a first date. Each month uses
 * the first date's day, cut to that month's length, so a short month does not move later dates.
 * Each installment gets a "k/n" label, a short due-date text and a date fully in words. Counts
 * outside 1 to 99, or an invalid date, give no installments. The day and year in words come from
 * diaPorExtenso and anoPorExtenso, which are checked on their own.
 */
#include "nucleo/vencimentos.h"

#include <gtest/gtest.h>

using faturas::gerarVencimentos;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

QStringList datas(const char *primeiro, int n)
{
    QStringList r;
    // Dates are read and compared as dd/MM/yyyy text.
    for (const auto &p : gerarVencimentos(QDate::fromString(u(primeiro), u("dd/MM/yyyy")), n)) r << p.vencimento;
    return r;
}

}  // namespace

TEST(Vencimentos, DiaLimitadoAoMesSemPassarAdiante)
{
    struct Caso {
        const char *primeiro;
        int n;
        const char *esperado;
    };
    // Each later month returns to the original day where it fits. For example 31/01/2008 gives
    // 29/02/2008, then 31/03/2008 and not 29/03/2008.
    const Caso casos[] = {
        {"31/01/2008", 4, "31/01/2008 29/02/2008 31/03/2008 30/04/2008"},
        {"31/05/2007", 4, "31/05/2007 30/06/2007 31/07/2007 31/08/2007"},
        {"30/12/2007", 3, "30/12/2007 30/01/2008 29/02/2008"},
        {"29/01/2007", 2, "29/01/2007 28/02/2007"},
        // Anos bissextos pelo calendário de verdade: 2100 não é, 2000 é.
        {"31/01/2100", 2, "31/01/2100 28/02/2100"},
        {"30/01/2000", 2, "30/01/2000 29/02/2000"},
        {"15/11/2026", 3, "15/11/2026 15/12/2026 15/01/2027"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(datas(c.primeiro, c.n).join(QLatin1Char(' ')), u(c.esperado)) << c.primeiro;
}

TEST(Vencimentos, RotulosETextosDeCadaParcela)
{
    const auto p = gerarVencimentos(QDate(2008, 1, 31), 3);
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].rotulo, u("1/3"));
    EXPECT_EQ(p[2].rotulo, u("3/3"));
    EXPECT_EQ(p[0].data1, u("Vencimento 31 de JANEIRO de 2008"));
    EXPECT_EQ(p[0].data2, u("TRINTA E UM DE JANEIRO DE DOIS MIL E OITO"));
    EXPECT_EQ(p[1].data1, u("Vencimento 29 de FEVEREIRO de 2008"));
    EXPECT_EQ(p[1].data2, u("VINTE E NOVE DE FEVEREIRO DE DOIS MIL E OITO"));
    EXPECT_EQ(p[2].data1, u("Vencimento 31 de MARÇO de 2008"));
}

TEST(Vencimentos, QuantidadeForaDoLimiteOuDataInvalidaNaoGeraNada)
{
    // 0 and 100 are outside the allowed range, and a default QDate is invalid; all three produce
    // an empty list.
    EXPECT_TRUE(gerarVencimentos(QDate(2008, 1, 31), 0).isEmpty());
    EXPECT_TRUE(gerarVencimentos(QDate(2008, 1, 31), 100).isEmpty());
    EXPECT_TRUE(gerarVencimentos(QDate(), 3).isEmpty());
    EXPECT_EQ(gerarVencimentos(QDate(2008, 1, 31), 99).size(), 99);
    // 99 installments span 98 months after January 2008, that is 8 years and 2 months, so the last
    // one is 31/03/2016.
    EXPECT_EQ(gerarVencimentos(QDate(2008, 1, 31), 99).last().vencimento, u("31/03/2016"));
}

TEST(Vencimentos, DiasPorExtenso)
{
    // Day 1 is written "PRIMEIRO", unlike the cardinals used for every other day.
    const std::pair<int, const char *> casos[] = {
        {1, "PRIMEIRO"}, {2, "DOIS"},        {3, "TRÊS"},          {14, "QUATORZE"},    {16, "DEZESSEIS"},
        {20, "VINTE"},   {21, "VINTE E UM"}, {23, "VINTE E TRÊS"}, {30, "TRINTA"},      {31, "TRINTA E UM"},
    };
    for (const auto &c : casos) EXPECT_EQ(faturas::diaPorExtenso(c.first), u(c.second)) << c.first;
}

TEST(Vencimentos, AnosPorExtensoEmPortuguesComum)
{
    // Round hundreds take "E" after "MIL" (2100 is "DOIS MIL E CEM"), while 2150 has no "E" after
    // "MIL".
    const std::pair<int, const char *> casos[] = {
        {2000, "DOIS MIL"},
        {2001, "DOIS MIL E UM"},
        {2008, "DOIS MIL E OITO"},
        {2013, "DOIS MIL E TREZE"},
        {2020, "DOIS MIL E VINTE"},
        {2026, "DOIS MIL E VINTE E SEIS"},
        {2099, "DOIS MIL E NOVENTA E NOVE"},
        {2100, "DOIS MIL E CEM"},
        {2150, "DOIS MIL CENTO E CINQUENTA"},
        {2200, "DOIS MIL E DUZENTOS"},
        {1999, "MIL NOVECENTOS E NOVENTA E NOVE"},
    };
    for (const auto &c : casos) EXPECT_EQ(faturas::anoPorExtenso(c.first), u(c.second)) << c.first;
}
