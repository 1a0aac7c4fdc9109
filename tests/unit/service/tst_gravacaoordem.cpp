// Regras da gravação da ordem: qual início recalcula, zeragem das faixas,
// TOTTAXA e a parte do motorista que vai para a tabela.
#include "nucleo/calculoordem.h"

#include <gtest/gtest.h>

using namespace servico;

namespace {

// Builds a QString from UTF-8 so accented literals in the case tables keep their characters.
QString T(const char *s) { return QString::fromUtf8(s); }

// Saída 07:00, início 08:00, final 12:00, hora 30,00.
EntradaOrdem ordem()
{
    // The base order is 4 hours at 30,00 counted from the start time. The 99,00 totals are
    // sentinels: they survive only in cases where nothing is recalculated, so seeing them again
    // proves the screen totals were left alone.
    EntradaOrdem e;
    e.horaSaida = T("07:00");
    e.horaInicial = T("08:00");
    e.horaFinal = T("12:00");
    e.totalHoras = T("  :  ");
    e.valor = T("30,00");
    e.valorTotal = T("99,00");
    e.valorServico = T("99,00");
    return e;
}

ResultadoGravacao gravar(const EntradaOrdem &e)
{
    // A non-empty erro fails the test and is printed, but the result is still returned so the
    // caller's checks also run.
    ResultadoGravacao g = PrepararGravacao(e);
    EXPECT_TRUE(g.erro.isEmpty()) << g.erro.toStdString();
    return g;
}

TEST(PrepararGravacao, EscolhaDoInicioPelosBotoes)
{
    // rbSaida counts from departure (07:00 to 12:00 is 5 h × 30 = 150) and rbInicial counts from
    // the start (4 h = 120). With both set, departure wins. With neither set and hourly pricing,
    // it counts from the start only when departure is filled; otherwise the bands zero out and the
    // 99,00 total stays. A fixed price still records 4:00 from the start, leaves valorN at 0,00
    // and takes 30,00 as the total, but zeroes everything when the start is blank.
    const struct {
        const char *nome;
        bool rbSaida, rbInicial, fixo;
        const char *saida, *inicial;
        const char *totHorN, *valorN, *totalTela, *hora4;
    } casos[] = {
        {"Rbhora1", true, false, false, "07:00", "08:00", "005:00", "150", "150,00", "05:00"},
        {"Rbhora2", false, true, false, "07:00", "08:00", "004:00", "120", "120,00", "04:00"},
        {"Rbhora1VenceRbhora2", true, true, false, "07:00", "08:00", "005:00", "150", "150,00", "05:00"},
        {"TresHorasPorHora", false, false, false, "07:00", "08:00", "004:00", "120", "120,00", "04:00"},
        {"SemSaidaPorHoraZera", false, false, false, "  :  ", "08:00", "000:00", "0,00", "99,00", "  :  "},
        {"FixoSemSaida", false, false, true, "  :  ", "08:00", "004:00", "0,00", "30,00", "04:00"},
        {"FixoComTres", false, false, true, "07:00", "08:00", "004:00", "0,00", "30,00", "04:00"},
        {"FixoSemInicioZera", false, false, true, "07:00", "  :  ", "000:00", "0,00", "99,00", "  :  "},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaOrdem e = ordem();
        e.contarSaida = c.rbSaida;
        e.contarInicial = c.rbInicial;
        e.valorFixo = c.fixo;
        e.horaSaida = T(c.saida);
        e.horaInicial = T(c.inicial);
        const ResultadoGravacao g = gravar(e);
        EXPECT_EQ(g.campos.totHorN, T(c.totHorN));
        EXPECT_EQ(g.campos.valorN, T(c.valorN));
        EXPECT_EQ(g.campos.totVal, T(c.totalTela));
        EXPECT_EQ(g.tela.valorTotal, T(c.totalTela));
        EXPECT_EQ(g.tela.totalHoras, T(c.hora4));
        EXPECT_EQ(g.campos.totHor50, T("000:00"));
        // Bands that were recalculated are written as plain decimal text ("0"), while zeroed bands
        // and fixed prices use the currency mask ("0,00"). That is why the expected value follows
        // valorN.
        EXPECT_EQ(g.campos.valor100, T(c.fixo || std::string(c.valorN) == "0,00" ? "0,00" : "0"));
    }
}

TEST(PrepararGravacao, HorasEmBrancoGravamVazio)
{
    // The three masks below ("  :  ", "  :" and "") all count as blank.
    EntradaOrdem e = ordem();
    e.horaSaida = T("  :  ");
    e.horaInicial = T("  :");
    e.horaFinal = T("");
    const ResultadoGravacao g = gravar(e);
    EXPECT_EQ(g.campos.hora1, T(""));
    EXPECT_EQ(g.campos.hora2, T(""));
    EXPECT_EQ(g.campos.hora3, T(""));
    EXPECT_EQ(g.campos.hora4, T(""));
    // With no start time there is nothing to count, so normal hours stay at zero.
    EXPECT_EQ(g.campos.totHorN, T("000:00"));

    // The base order keeps its typed times, and hora4 receives the computed 04:00.
    const ResultadoGravacao h = gravar(ordem());
    EXPECT_EQ(h.campos.hora1, T("07:00"));
    EXPECT_EQ(h.campos.hora3, T("12:00"));
    EXPECT_EQ(h.campos.hora4, T("04:00"));
}

TEST(PrepararGravacao, TotTaxa)
{
    // Every case counts from 08:00 to 10:00, which is 2 h × 30 = 60. The percentage applies to the
    // hours value before the fee and insurance are added: 60 × 1,10 = 66, + 5 = 71, + 10 = 81.
    // TOTTAXA is the total minus insurance minus the bands (81 − 10 − 60 = 11). When insurance,
    // fee and percentage are all zero it keeps the currency zero 0,00. SobraDeArredondamento runs
    // 121 min × 25/60 = 50,41666…; the rounded total 60,42 − 10 − 50,4166666666667 leaves
    // 0,0033333333333.
    const struct {
        const char *nome;
        bool fixo;
        const char *valor, *fim, *seguro, *taxa, *porc;
        const char *totVal, *totTaxa, *porcGravada;
    } casos[] = {
        {"ValoresIniciais", false, "30,00", "10:00", "0,00", "0,00", "0", "60,00", "0,00", "0"},
        {"PorcentagemComoMoedaViraZero", false, "30,00", "10:00", "0,00", "0,00", "0,00", "60,00", "0,00", "0"},
        {"TaxaEPorcentagem", false, "30,00", "10:00", "0,00", "5,00", "10", "71,00", "11", "10"},
        {"SeguroTaxaEPorcentagem", false, "30,00", "10:00", "10,00", "5,00", "10", "81,00", "11", "10"},
        {"SoSeguro", false, "30,00", "10:00", "10,00", "0,00", "0", "70,00", "0", "0"},
        {"FixoIncluiOValor", true, "100,00", "10:00", "10,00", "5,00", "10", "125,00", "115", "10"},
        {"FixoSemTaxas", true, "100,00", "10:00", "0,00", "0,00", "0", "100,00", "0,00", "0"},
        // total arredondado menos faixa com 15 algarismos, sem ruído binário
        {"SobraDeArredondamento", false, "25,00", "10:01", "10,00", "0,00", "0", "60,42", "0,0033333333333", "0"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaOrdem e = ordem();
        e.contarInicial = true;
        e.valorFixo = c.fixo;
        e.valor = T(c.valor);
        e.horaFinal = T(c.fim);
        e.seguro = T(c.seguro);
        e.taxaPerim = T(c.taxa);
        e.porcentagem = T(c.porc);
        const ResultadoGravacao g = gravar(e);
        EXPECT_EQ(g.campos.totVal, T(c.totVal));
        EXPECT_EQ(g.campos.totTaxa, T(c.totTaxa));
        // The stored percentage is written to both the record and the screen, so a currency-style
        // "0,00" comes back as "0" in both places.
        EXPECT_EQ(g.campos.porcTaxa, T(c.porcGravada));
        EXPECT_EQ(g.tela.porcentagem, T(c.porcGravada));
        // pacote1 records the fixed-price flag as the text "True" or "False".
        EXPECT_EQ(g.campos.pacote1, T(c.fixo ? "True" : "False"));
    }
}

TEST(PrepararGravacao, ValorFixoDoExemplo)
{
    EntradaOrdem e = ordem();
    e.valorFixo = true;
    e.valor = T("100,00");
    e.seguro = T("10,00");
    e.taxaPerim = T("5,00");
    e.porcentagem = T("10");
    // Fixed price: 100 × 1,10 + 5 + 10 = 125. TOTTAXA is 125 − 10 = 115 because every band is
    // zero.
    const ResultadoGravacao g = gravar(e);
    EXPECT_EQ(g.campos.valor, T("100,00"));
    EXPECT_EQ(g.campos.seguro, T("10,00"));
    EXPECT_EQ(g.campos.taxaPerim, T("5,00"));
    EXPECT_EQ(g.campos.totVal, T("125,00"));
    EXPECT_EQ(g.campos.totTaxa, T("115"));
    EXPECT_EQ(g.campos.pacote1, T("True"));
    EXPECT_EQ(g.campos.valorN, T("0,00"));
    EXPECT_EQ(g.campos.valor50, T("0,00"));
    EXPECT_EQ(g.campos.valor100, T("0,00"));
}

TEST(PrepararGravacao, SemCalculoMantemTotaisDaTela)
{
    EntradaOrdem e = ordem();
    e.horaInicial = T("  :  ");
    e.horaSaida = T("  :  ");
    e.taxaPerim = T("5,00");
    e.valorTotal = T("45,00");
    e.totalHoras = T("03:15");
    // Blank start and departure mean no calculation. The screen total and the typed 03:15 are
    // kept, and hora4 stores that typed duration.
    const ResultadoGravacao g = gravar(e);
    EXPECT_EQ(g.tela.valorTotal, T("45,00"));
    EXPECT_EQ(g.tela.totalHoras, T("03:15"));
    EXPECT_EQ(g.campos.hora4, T("03:15"));
    EXPECT_EQ(g.campos.totHorN, T("000:00"));
    EXPECT_EQ(g.campos.valorN, T("0,00"));
    // The bands are zero and insurance is 0, so TOTTAXA is the whole 45.
    EXPECT_EQ(g.campos.totTaxa, T("45"));  // sem faixas, tudo que não é seguro
}

TEST(PrepararGravacao, ParteDoMotoristaVaiParaUmSoCampo)
{
    // The driver's share lands in only one field. Taken from the register it goes to totValMot (4
    // h × 20 = 80). With no register entry that becomes "0". When typed, it goes to valMot
    // reformatted as currency, and pacote2 is set to "True".
    const struct {
        const char *nome;
        bool digitado, encontrado;
        const char *edvalmot, *valMot, *totValMot, *pacote2;
    } casos[] = {
        {"Cadastro", false, true, "20,00", "0,00", "80", "False"},  // 4 horas normais a 20,00
        {"SemCadastro", false, false, "0,00", "0,00", "0", "False"},
        {"Digitado", true, true, "45", "45,00", "0,00", "True"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaOrdem e = ordem();
        e.contarInicial = true;
        e.valorMotoristaDigitado = c.digitado;
        e.motoristaEncontrado = c.encontrado;
        e.valorHoraMotorista = T("20,00");
        e.valorMotorista = T(c.edvalmot);
        const ResultadoGravacao g = gravar(e);
        EXPECT_EQ(g.campos.valMot, T(c.valMot));
        EXPECT_EQ(g.campos.totValMot, T(c.totValMot));
        EXPECT_EQ(g.campos.pacote2, T(c.pacote2));
    }
}

TEST(PrepararGravacao, SomaDoMotoristaNasTresFaixas)
{
    EntradaOrdem e = ordem();
    e.contarInicial = true;
    e.horaInicial = T("17:00");
    e.horaFinal = T("23:00");
    e.motoristaEncontrado = true;
    e.valorHoraMotorista = T("20,00");
    // From 17:00 to 23:00 this splits into 1 h normal, 4 h at +50 % and 1 h at +100 %. Order
    // value: 30 + 4 × 45 = 180 + 2 × 30 = 60.
    const ResultadoGravacao g = gravar(e);
    EXPECT_EQ(g.campos.totHorN, T("001:00"));
    EXPECT_EQ(g.campos.totHor50, T("004:00"));
    EXPECT_EQ(g.campos.totHor100, T("001:00"));
    EXPECT_EQ(g.campos.valorN, T("30"));
    EXPECT_EQ(g.campos.valor50, T("180"));
    EXPECT_EQ(g.campos.valor100, T("60"));
    // The driver's rate of 20,00 follows the same bands: 20 + 4 × 30 + 1 × 40.
    EXPECT_EQ(g.campos.totValMot, T("180"));  // 20 + 120 + 40
}

TEST(PrepararGravacao, ErroDeConversaoNaoGrava)
{
    EntradaOrdem e = ordem();
    e.contarInicial = true;
    e.valor = T(",");
    // An unreadable value makes PrepararGravacao return an error instead of a record.
    EXPECT_FALSE(PrepararGravacao(e).erro.isEmpty());

    EntradaOrdem f = ordem();  // sem cálculo, mas total ilegível para TOTTAXA
    f.horaInicial = T("  :  ");
    f.horaSaida = T("  :  ");
    f.taxaPerim = T("5,00");
    f.valorTotal = T("1,,0");
    // Here the fee is non-zero, so TOTTAXA has to read the screen total; the unreadable "1,,0"
    // then becomes an error even though no hours are calculated.
    EXPECT_FALSE(PrepararGravacao(f).erro.isEmpty());
}

}  // namespace
