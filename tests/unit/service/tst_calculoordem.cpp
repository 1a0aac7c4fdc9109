// Cálculo da ordem: faixas de horário nas bordas, mínimo, valores, total de
// horas, parte do motorista e saídas dos campos de valor.
#include "nucleo/calculoordem.h"

#include <gtest/gtest.h>

using namespace servico;

namespace {

// Converts a UTF-8 literal to QString, so that expected texts with accents compare exactly.
QString T(const char *s) { return QString::fromUtf8(s); }

// Only the start hour, end hour and hourly value are set; every other field keeps the default from
// EntradaOrdem.
EntradaOrdem entrada(const char *inicio, const char *fim, const char *valorHora = "30,00")
{
    EntradaOrdem e;
    e.horaInicial = T(inicio);
    e.horaFinal = T(fim);
    e.valor = T(valorHora);
    return e;
}

// Any error text is reported as a test failure, but the result is still returned, so the caller's
// expectations also run. Counting starts from horaInicial unless another start is passed.
ResultadoOrdem calcular(const EntradaOrdem &e, InicioContagem inicio = InicioContagem::Inicial)
{
    ResultadoOrdem r = CalcularOrdem(e, inicio);
    EXPECT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    return r;
}

// ---- Faixas ----------------------------------------------------------------

struct CasoFaixa {
    // Expected minutes in the normal, +50 % and +100 % bands. minimo, limite50 and limite100
    // default to empty texts, which the default table relies on to get 120 minutes, 18:00 and
    // 22:00.
    const char *nome;
    const char *inicio, *fim;
    int normal, de50, de100;
    const char *minimo = "", *limite50 = "", *limite100 = "";
};

// gtest prints the case name instead of a byte dump of the struct.
void PrintTo(const CasoFaixa &c, std::ostream *os) { *os << c.nome; }

class Faixas : public ::testing::TestWithParam<CasoFaixa> {};

// parametros is filled positionally as minimum, +50 % limit and +100 % limit.
TEST_P(Faixas, MinutosDeCadaFaixa)
{
    const CasoFaixa &c = GetParam();
    EntradaOrdem e = entrada(c.inicio, c.fim);
    e.parametros = {T(c.minimo), T(c.limite50), T(c.limite100)};
    const ResultadoOrdem r = calcular(e);
    EXPECT_EQ(r.faixas.minutosNormal, c.normal);
    EXPECT_EQ(r.faixas.minutos50, c.de50);
    EXPECT_EQ(r.faixas.minutos100, c.de100);
}

// Limites padrão: mínimo 120, +50 % a partir de 1080 (18:00), +100 % de 1320 (22:00).
const CasoFaixa kFaixasPadrao[] = {
    {"SoNormal", "08:00", "12:00", 240, 0, 0},
    {"NormalUmMinutoAntesDe50", "15:00", "17:59", 179, 0, 0},
    {"FimExatoEm50ContaNormal", "16:00", "18:00", 120, 0, 0},
    {"FimUmMinutoDepoisDe50", "16:00", "18:01", 120, 1, 0},
    {"FimUmMinutoAntesDe100", "16:00", "21:59", 120, 239, 0},
    {"FimExatoEm100", "16:00", "22:00", 120, 240, 0},
    {"FimUmMinutoDepoisDe100", "16:00", "22:01", 120, 240, 1},
    {"InicioUmMinutoAntesDe50", "17:59", "22:00", 1, 240, 0},
    {"InicioExatoEm50TudoEm50", "18:00", "20:00", 0, 120, 0},
    {"InicioExatoEm50Ate100", "18:00", "22:30", 0, 240, 30},
    {"DentroDe50", "18:01", "21:59", 0, 238, 0},
    {"InicioDepoisDe50FimEm100", "18:01", "22:00", 0, 239, 0},
    {"Quinto19As23", "19:00", "23:00", 0, 180, 60},
    {"Quinto21As23", "21:00", "23:00", 0, 60, 60},
    {"QuintoMinimoLevaA100", "20:00", "21:00", 0, 120, 0},
    {"QuintoUmMinutoAntesDe100", "21:59", "22:00", 0, 1, 119},
    {"QuintoAteOFimDoDia", "21:59", "24:59", 0, 1, 179},
    {"InicioExatoEm100", "22:00", "22:30", 0, 0, 120},
    {"Depois100AteOFim", "22:00", "24:59", 0, 0, 179},
    {"TresFaixas", "17:00", "23:00", 60, 240, 60},
    {"MinimoAposUmaHora", "08:00", "09:00", 120, 0, 0},
    {"MinimoAtravessa50", "17:00", "17:30", 60, 60, 0},
    {"MinimoUmMinutoAntesDe50", "16:59", "17:00", 61, 59, 0},
    {"MinimoAteDepoisDaMeiaNoite", "23:00", "24:00", 0, 0, 120},
    {"DuracaoZeroViraMinimo", "18:00", "18:00", 0, 120, 0},
    {"FimAntesDoInicioViraMinimo", "10:00", "09:00", 120, 0, 0},
    {"InicioEmBrancoContaMeiaNoite", "  :  ", "03:00", 180, 0, 0},
};
// Examples from the default table: 16:00–18:00 ends exactly at 1080, so all 120 minutes are
// normal. 17:00–17:30 is extended to the 120-minute minimum, ending at 19:00, which gives 60
// normal and 60 at +50 %. A blank start counts from 00:00, so "  :  " to 03:00 gives 180. A zero
// or reversed duration becomes the minimum, counted from the start.
INSTANTIATE_TEST_SUITE_P(Padrao, Faixas, ::testing::ValuesIn(kFaixasPadrao),
                         [](const auto &i) { return std::string(i.param.nome); });

// Blank masks act as an empty minimum (120), and "  :30" acts as 30 minutes. In the fifth-case
// rows, the +50 % minutes follow limite50 + 240 − start: with 18:00 and 19:00, 1080 + 240 − 1140 =
// 180. Under a 17:00 limit, 21:30 gives −30, which becomes 0. When the +50 % and +100 % minutes
// together stay below the minimum, both become 60. With inverted limits, 20:00–23:00 gives 1320 −
// 1200 = 120 normal, 1080 − 1320 = −240 at +50 % and 1380 − 1080 = 300 at +100 %.
const CasoFaixa kFaixasParametros[] = {
    {"MinimoVazio", "08:00", "09:00", 120, 0, 0, ""},
    {"MinimoMascaraAparada", "08:00", "09:00", 120, 0, 0, "  :"},
    {"MinimoMascaraInteira", "08:00", "09:00", 120, 0, 0, "  :  "},
    {"MinimoUmaHoraEMeia", "08:00", "09:00", 90, 0, 0, "01:30"},
    {"MinimoZeroNaoEstende", "08:00", "08:30", 30, 0, 0, "00:00"},
    {"MinimoSoMinutos", "08:00", "08:10", 30, 0, 0, "  :30"},
    {"LimitesPersonalizados", "15:00", "21:00", 60, 180, 120, "", "16:00", "19:00"},
    // Quinto caso: largura fixa de 240, mesmo com +50 % configurado em 120.
    {"QuintoLarguraFixa", "19:00", "21:00", 0, 180, 60, "", "18:00", "20:00"},
    // Quinto caso com faixa de 300: F + C abaixo do mínimo vira 60 e 60.
    {"QuintoSessentaSessenta", "21:00", "23:00", 0, 60, 60, "", "17:00", "22:00"},
    {"QuintoSessentaSessentaParcial", "20:30", "23:00", 0, 60, 60, "", "17:00", "22:00"},
    {"QuintoAcimaDoMinimoFica", "19:30", "23:00", 0, 90, 60, "", "17:00", "22:00"},
    {"QuintoMinimoMaior", "21:00", "21:30", 0, 60, 60, "03:00", "17:00", "22:00"},
    // Largura fixa daria -30 minutos de +50 %: fica 0.
    {"QuintoNuncaNegativo", "21:30", "24:59", 0, 0, 179, "", "17:00", "22:00"},
    // 100 % antes de 50 %: a tabela vale como está escrita.
    {"LimitesInvertidos", "20:00", "23:00", 120, -240, 300, "", "22:00", "18:00"},
};
INSTANTIATE_TEST_SUITE_P(Parametros, Faixas, ::testing::ValuesIn(kFaixasParametros),
                         [](const auto &i) { return std::string(i.param.nome); });

// ---- Exemplos completos com valor da hora 30,00 -----------------------------

struct CasoValor {
    // Band hours use three hour digits ("002:00") and the total uses two ("02:00"). Band values
    // are unformatted numbers, while valorTotal has two decimals.
    const char *nome;
    const char *inicio, *fim, *valorHora;
    const char *horasN, *horas50, *horas100;
    const char *valorN, *valor50, *valor100;
    const char *servico, *total, *totalHoras;
};

void PrintTo(const CasoValor &c, std::ostream *os) { *os << c.nome; }

class ValoresHora : public ::testing::TestWithParam<CasoValor> {};

// EmpateDeCentavo sets the minimum to 00:00, so its 5 minutes are not extended to 120.
TEST_P(ValoresHora, TextosDaTelaEFaixas)
{
    const CasoValor &c = GetParam();
    EntradaOrdem e = entrada(c.inicio, c.fim, c.valorHora);
    if (std::string(c.nome) == "EmpateDeCentavo") e.parametros.minimoHoras = T("00:00");
    const ResultadoOrdem r = calcular(e);
    EXPECT_EQ(r.faixas.horasNormal, T(c.horasN));
    EXPECT_EQ(r.faixas.horas50, T(c.horas50));
    EXPECT_EQ(r.faixas.horas100, T(c.horas100));
    EXPECT_EQ(r.faixas.valorNormal, T(c.valorN));
    EXPECT_EQ(r.faixas.valor50, T(c.valor50));
    EXPECT_EQ(r.faixas.valor100, T(c.valor100));
    EXPECT_EQ(r.tela.valorServico, T(c.servico));
    EXPECT_EQ(r.tela.valorTotal, T(c.total));
    EXPECT_EQ(r.tela.totalHoras, T(c.totalHoras));
}

// TresFaixas: 1 h × 30 + 4 h × 45 + 1 h × 60 = 30 + 180 + 60 = 270. DizimaComQuinzeAlgarismos: 121
// min × 25/60 = 50,41666…, shown with 15 significant digits and totalled as 50,42.
// EmpateDeCentavo: 5 × 0,30/60 = 0,025, which rounds to 0,03.
const CasoValor kValores[] = {
    {"UmaHoraViraDuas", "08:00", "09:00", "30,00", "002:00", "000:00", "000:00", "60", "0", "0", "60", "60,00", "02:00"},
    {"TresFaixas", "17:00", "23:00", "30,00", "001:00", "004:00", "001:00", "30", "180", "60", "270", "270,00", "06:00"},
    {"QuintoCaso", "19:00", "23:00", "30,00", "000:00", "003:00", "001:00", "0", "135", "60", "195", "195,00", "04:00"},
    {"AteMeiaNoiteQuatroVezes", "23:00", "24:00", "30,00", "000:00", "000:00", "002:00", "0", "0", "120", "120", "120,00", "02:00"},
    {"DizimaComQuinzeAlgarismos", "08:00", "10:01", "25,00", "002:01", "000:00", "000:00", "50,4166666666667", "0", "0",
     "50,4166666666667", "50,42", "02:01"},
    {"ValorHoraVazio", "08:00", "10:00", "", "002:00", "000:00", "000:00", "0", "0", "0", "0", "0,00", "02:00"},
    {"EmpateDeCentavo", "08:00", "08:05", "0,30", "000:05", "000:00", "000:00", "0,025", "0", "0", "0,025", "0,03", "00:05"},
};
INSTANTIATE_TEST_SUITE_P(Exemplos, ValoresHora, ::testing::ValuesIn(kValores),
                         [](const auto &i) { return std::string(i.param.nome); });

// An hourly value of "30" comes back as "30,00", and an empty percentage comes back as "0"; the
// two hours still cost 60,00.
TEST(CalcularOrdem, ValorDaHoraReformatadoEPorcentagemVaziaViraZero)
{
    EntradaOrdem e = entrada("08:00", "10:00", "30");
    e.porcentagem = T("");
    const ResultadoOrdem r = calcular(e);
    EXPECT_EQ(r.tela.valor, T("30,00"));
    EXPECT_EQ(r.tela.porcentagem, T("0"));
    EXPECT_EQ(r.tela.valorTotal, T("60,00"));
}

// ---- Seguro, taxa e porcentagem --------------------------------------------

TEST(CalcularOrdem, PorcentagemSoSobreOServico)
{
    // The percentage applies to the service only: 60 + 10 % of 60 + 10,00 + 5,00 = 81,00. With a
    // fixed value, the base is the value itself: 80 + 50 % = 120,00.
    const struct {
        bool fixo;
        const char *valor, *seguro, *taxa, *porc, *total;
    } casos[] = {
        // hora 30, 08:00 às 10:00: serviço 60
        {false, "30,00", "10,00", "5,00", "10", "81,00"},
        {false, "30,00", "0,00", "7,50", "0", "67,50"},
        {false, "30,00", "0,00", "0,00", "12,5", "67,50"},
        {false, "30,00", "2,35", "0,00", "0", "62,35"},
        {true, "100,00", "10,00", "5,00", "10", "125,00"},
        {true, "100", "0,00", "0,00", "0", "100,00"},
        {true, "80,00", "0,00", "0,00", "50", "120,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " " + c.seguro + " " + c.taxa + " " + c.porc);
        EntradaOrdem e = entrada("08:00", "10:00", c.valor);
        e.valorFixo = c.fixo;
        e.seguro = T(c.seguro);
        e.taxaPerim = T(c.taxa);
        e.porcentagem = T(c.porc);
        const ResultadoOrdem r = calcular(e);
        EXPECT_EQ(r.tela.valorTotal, T(c.total));
    }
}

// The minutes are still split into bands, but no band is priced. The total comes from the fixed
// value, and valorServico keeps the text as it was typed.
TEST(CalcularOrdem, ValorFixoNaoValorizaAsFaixas)
{
    EntradaOrdem e = entrada("17:00", "23:00", "100");
    e.valorFixo = true;
    const ResultadoOrdem r = calcular(e);
    EXPECT_EQ(r.faixas.minutos50, 240);  // as horas continuam contadas
    EXPECT_EQ(r.faixas.horas50, T("004:00"));
    EXPECT_EQ(r.faixas.valorNormal, T("0,00"));
    EXPECT_EQ(r.faixas.valor50, T("0,00"));
    EXPECT_EQ(r.faixas.valor100, T("0,00"));
    EXPECT_EQ(r.tela.valorServico, T("100"));  // o texto como estava, antes de reformatar
    EXPECT_EQ(r.tela.valor, T("100,00"));
    EXPECT_EQ(r.tela.valorTotal, T("100,00"));
}

// ---- Total de horas ----------------------------------------------------------

TEST(CalcularOrdem, TotalDeHorasEhODigitadoComHorasMinimas)
{
    // An empty minimum lifts 105 minutes to 02:00. With minimum 01:30, 50 minutes shows 01:00 and
    // 70 minutes shows 01:10. Counting from the 07:00 departure gives 05:30 to 12:30, against
    // 04:30 from 08:00, and a reversed 10:00–09:00 shows 02:00.
    const struct {
        const char *saida, *inicial, *fim, *minimo;
        InicioContagem inicio;
        const char *total;
    } casos[] = {
        {"", "08:00", "09:45", "", InicioContagem::Inicial, "02:00"},
        {"", "08:00", "10:10", "", InicioContagem::Inicial, "02:10"},
        {"", "08:00", "08:50", "01:30", InicioContagem::Inicial, "01:00"},
        {"", "08:00", "09:10", "01:30", InicioContagem::Inicial, "01:10"},
        {"", "08:00", "08:05", "00:00", InicioContagem::Inicial, "00:05"},
        {"", "08:00", "20:35", "", InicioContagem::Inicial, "12:35"},
        {"", "23:00", "24:00", "", InicioContagem::Inicial, "02:00"},
        {"", "00:00", "24:59", "", InicioContagem::Inicial, "24:59"},
        {"07:00", "08:00", "12:30", "", InicioContagem::Saida, "05:30"},
        {"07:00", "08:00", "12:30", "", InicioContagem::Inicial, "04:30"},
        {"", "10:00", "09:00", "", InicioContagem::Inicial, "02:00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.inicial) + "-" + c.fim + " min " + c.minimo);
        EntradaOrdem e = entrada(c.inicial, c.fim);
        e.horaSaida = T(c.saida);
        e.parametros.minimoHoras = T(c.minimo);
        EXPECT_EQ(calcular(e, c.inicio).tela.totalHoras, T(c.total));
    }
}

// The Saida option counts from horaSaida (08:00), which adds 60 minutes to the 180 counted from
// horaInicial (09:00).
TEST(CalcularOrdem, ContagemPelaSaidaUsaEdhora1)
{
    EntradaOrdem e = entrada("09:00", "12:00");
    e.horaSaida = T("08:00");
    EXPECT_EQ(calcular(e, InicioContagem::Saida).faixas.minutosNormal, 240);
    EXPECT_EQ(calcular(e, InicioContagem::Inicial).faixas.minutosNormal, 180);
}

// ---- Parte do motorista ------------------------------------------------------

TEST(CalcularOrdem, ParteDoMotorista)
{
    // When the rate comes from the register, each band is priced at the motorist's rate (20
    // normal; 120 = 4 h × 30; 40 = 1 h × 40), and a typed "20" comes back as "20,00". When no
    // register is found or a value was typed, every part is "0,00" and a typed 45 becomes "45,00".
    // The client's total is compared with a run that has no motorist data.
    const struct {
        const char *nome;
        const char *inicio, *fim;
        bool digitado, encontrado;
        const char *valorHora, *edvalmot;
        const char *cn, *cf, *cc, *edvalmotDepois;
    } casos[] = {
        {"Cadastro", "08:00", "10:00", false, true, "20,00", "20", "40", "0", "0", "20,00"},
        {"CadastroTresFaixas", "17:00", "23:00", false, true, "20,00", "20,00", "20", "120", "40", "20,00"},
        {"MinimoIncluido", "08:00", "09:00", false, true, "20,00", "20,00", "40", "0", "0", "20,00"},
        {"CadastroSemValor", "08:00", "10:00", false, true, "", "0,00", "0", "0", "0", "0,00"},
        {"SemCadastro", "08:00", "10:00", false, false, "20,00", "0,00", "0,00", "0,00", "0,00", "0,00"},
        {"Digitado", "08:00", "10:00", true, true, "20,00", "45", "0,00", "0,00", "0,00", "45,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaOrdem e = entrada(c.inicio, c.fim);
        e.valorMotoristaDigitado = c.digitado;
        e.motoristaEncontrado = c.encontrado;
        e.valorHoraMotorista = T(c.valorHora);
        e.valorMotorista = T(c.edvalmot);
        const ResultadoOrdem r = calcular(e);
        EXPECT_EQ(r.faixas.motoristaNormal, T(c.cn));
        EXPECT_EQ(r.faixas.motorista50, T(c.cf));
        EXPECT_EQ(r.faixas.motorista100, T(c.cc));
        EXPECT_EQ(r.tela.valorMotorista, T(c.edvalmotDepois));
        EXPECT_EQ(r.tela.valorTotal, calcular(entrada(c.inicio, c.fim)).tela.valorTotal);  // o cliente não muda
    }
}

// ---- Erros de conversão ------------------------------------------------------

TEST(CalcularOrdem, TextoInvalidoNaoMexeNaTela)
{
    const struct {
        const char *nome;
        void (*estragar)(EntradaOrdem &);
    } casos[] = {
        {"ValorHora", [](EntradaOrdem &e) { e.valor = T(","); }},
        {"Seguro", [](EntradaOrdem &e) { e.seguro = T("1,,0"); }},
        {"Porcentagem", [](EntradaOrdem &e) { e.porcentagem = T(",,"); }},
        {"ValorMotorista", [](EntradaOrdem &e) { e.valorMotorista = T(","); }},
        {"CadastroMotorista", [](EntradaOrdem &e) { e.motoristaEncontrado = true; e.valorHoraMotorista = T("x"); }},
        {"Minimo", [](EntradaOrdem &e) { e.parametros.minimoHoras = T("ab:cd"); }},
        {"HoraFinal", [](EntradaOrdem &e) { e.horaFinal = T("1x:00"); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaOrdem e = entrada("08:00", "10:00");
        // These screen values act as markers: they must come back unchanged when the calculation
        // fails.
        e.totalHoras = T("09:99");
        e.valorTotal = T("7,77");
        c.estragar(e);
        // CalcularOrdem is called directly, because the calcular helper would report the expected
        // error as a failure.
        const ResultadoOrdem r = CalcularOrdem(e, InicioContagem::Inicial);
        EXPECT_FALSE(r.erro.isEmpty());
        EXPECT_EQ(r.tela.valorTotal, T("7,77"));
        EXPECT_EQ(r.tela.totalHoras, T("09:99"));
        EXPECT_EQ(r.faixas.horasNormal, T("000:00"));
        EXPECT_EQ(r.faixas.valorNormal, T("0,00"));
    }
}

// ---- Saídas dos campos de valor ---------------------------------------------

struct CasoSaida {
    const char *nome;
    CampoValor campo;
    bool fixo;
    const char *valor, *seguro, *taxa, *porc, *servico;
    // esperado
    const char *valorDepois, *seguroDepois, *taxaDepois, *porcDepois, *servicoDepois, *totalDepois;
};

void PrintTo(const CasoSaida &c, std::ostream *os) { *os << c.nome; }

class SaidaCampo : public ::testing::TestWithParam<CasoSaida> {};

// valorTotal starts as the 9,99 marker and changes only when leaving the field recomputes the
// total; totalHoras must never change. Example: ValorFixo gives 100 + 10 + 5 + 10 % of 100 =
// 125,00, while leaving a per-hour value changes nothing, so "35" is not reformatted.
TEST_P(SaidaCampo, SoOTotalERecalculado)
{
    const CasoSaida &c = GetParam();
    EntradaOrdem e;
    e.valorFixo = c.fixo;
    e.valor = T(c.valor);
    e.seguro = T(c.seguro);
    e.taxaPerim = T(c.taxa);
    e.porcentagem = T(c.porc);
    e.valorServico = T(c.servico);
    e.valorTotal = T("9,99");  // marca: muda só quando há novo total
    e.totalHoras = T("03:00");
    const ResultadoSaida r = SairCampoValor(e, c.campo);
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    EXPECT_EQ(r.tela.valor, T(c.valorDepois));
    EXPECT_EQ(r.tela.seguro, T(c.seguroDepois));
    EXPECT_EQ(r.tela.taxaPerim, T(c.taxaDepois));
    EXPECT_EQ(r.tela.porcentagem, T(c.porcDepois));
    EXPECT_EQ(r.tela.valorServico, T(c.servicoDepois));
    EXPECT_EQ(r.tela.valorTotal, T(c.totalDepois));
    EXPECT_EQ(r.tela.totalHoras, T("03:00"));
}

// With a fixed value, the base is valor and valorServico is ignored (SeguroFixoUsaEdvalor: 100 +
// 2,50, not 7). Per hour, the base is valorServico: 60 + 10 % = 66,00. A typed "5,0" percentage
// stays as typed and adds 3 to 60. An empty fee with a fixed value also sets the percentage to
// "0".
const CasoSaida kSaidas[] = {
    {"ValorVazioSoViraZero", CampoValor::Valor, true, "", "10,00", "0,00", "0", "50", "0,00", "10,00", "0,00", "0", "50", "9,99"},
    {"ValorPorHoraNadaMuda", CampoValor::Valor, false, "35", "10,00", "0,00", "0", "60", "35", "10,00", "0,00", "0", "60", "9,99"},
    {"ValorFixo", CampoValor::Valor, true, "100", "10,00", "5,00", "10", "0,00", "100,00", "10,00", "5,00", "10", "100,00", "125,00"},
    {"SeguroPorHora", CampoValor::Seguro, false, "30,00", "10", "0,00", "0", "60", "30,00", "10,00", "0,00", "0", "60", "70,00"},
    {"SeguroVazio", CampoValor::Seguro, false, "30,00", "", "0,00", "0", "60", "30,00", "0,00", "0,00", "0", "60", "60,00"},
    {"SeguroFixoUsaEdvalor", CampoValor::Seguro, true, "100,00", "2,5", "0,00", "0", "7", "100,00", "2,50", "0,00", "0", "7", "102,50"},
    {"TaxaVaziaFixoZeraPorcentagem", CampoValor::TaxaPerim, true, "100,00", "10,00", "", "10", "100,00", "100,00", "10,00", "0,00", "0", "100,00", "110,00"},
    {"TaxaVaziaPorHoraMantemPorcentagem", CampoValor::TaxaPerim, false, "30,00", "0,00", "", "10", "60", "30,00", "0,00", "0,00", "10", "60", "66,00"},
    {"TaxaPreenchidaFixoMantemPorcentagem", CampoValor::TaxaPerim, true, "100,00", "0,00", "5", "10", "100,00", "100,00", "0,00", "5,00", "10", "100,00", "115,00"},
    {"PorcentagemVazia", CampoValor::Porcentagem, false, "30,00", "0,00", "0,00", "", "60", "30,00", "0,00", "0,00", "0", "60", "60,00"},
    {"PorcentagemFicaComoDigitada", CampoValor::Porcentagem, false, "30,00", "0,00", "0,00", "5,0", "60", "30,00", "0,00", "0,00", "5,0", "60", "63,00"},
    {"PorcentagemFixo", CampoValor::Porcentagem, true, "100,00", "0,00", "0,00", "10", "60", "100,00", "0,00", "0,00", "10", "60", "110,00"},
    {"ServicoComDizima", CampoValor::Seguro, false, "25,00", "0,00", "0,00", "0", "50,4166666666667", "25,00", "0,00", "0,00", "0", "50,4166666666667", "50,42"},
};
INSTANTIATE_TEST_SUITE_P(Campos, SaidaCampo, ::testing::ValuesIn(kSaidas),
                         [](const auto &i) { return std::string(i.param.nome); });

// A typed motorist value is reformatted ("45" becomes "45,00") and one that was not typed stays
// "45". An empty value becomes "0,00" in both cases, and the total is never recomputed.
TEST(SaidaCampo, ValorDoMotorista)
{
    const struct {
        bool digitado;
        const char *antes, *depois;
    } casos[] = {{false, "", "0,00"}, {true, "", "0,00"}, {true, "45", "45,00"}, {false, "45", "45"}};
    for (const auto &c : casos) {
        EntradaOrdem e;
        e.valorMotoristaDigitado = c.digitado;
        e.valorMotorista = T(c.antes);
        e.valorTotal = T("9,99");
        const ResultadoSaida r = SairCampoValor(e, CampoValor::ValorMotorista);
        EXPECT_EQ(r.tela.valorMotorista, T(c.depois)) << c.digitado << " " << c.antes;
        EXPECT_EQ(r.tela.valorTotal, T("9,99"));
    }
}

// An invalid seguro is returned as typed, together with an error, and the total keeps its marker.
TEST(SaidaCampo, TextoInvalidoFicaComoDigitado)
{
    EntradaOrdem e;
    e.seguro = T(",");
    e.valorTotal = T("9,99");
    const ResultadoSaida r = SairCampoValor(e, CampoValor::Seguro);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_EQ(r.tela.seguro, T(","));
    EXPECT_EQ(r.tela.valorTotal, T("9,99"));
}

// ---- Horas digitadas e escolha do início ------------------------------------

TEST(ValidarHora, MensagensDeHora)
{
    // Blank and empty hours are accepted, and 24:59 is the highest accepted value. An hour above
    // 24 or a partly blank field gives one message, while minutes above 59 give the other; both
    // are compared character by character. "25:60" gets the hour message.
    const struct {
        const char *hora, *mensagem;
    } casos[] = {
        {"  :  ", ""}, {"", ""}, {"00:00", ""}, {"08:30", ""}, {"24:00", ""}, {"24:59", ""},
        {"25:00", "Hora invádlida!!!"}, {"25:60", "Hora invádlida!!!"}, {"1 :00", "Hora invádlida!!!"},
        {"08:5 ", "Hora invádlida!!!"}, {"  :30", "Hora invádlida!!!"}, {"12:60", "Hora inválida!!!"},
        {"12:99", "Hora inválida!!!"},
    };
    for (const auto &c : casos) EXPECT_EQ(ValidarHora(T(c.hora)), T(c.mensagem)) << c.hora;
}

TEST(ValidarHora, FinalAntesDoInicioPedeOutraOrdem)
{
    // A second order is requested only when all three times are filled and the end comes before
    // the start or before the departure. An end equal to the start (09:00), or 24:00, does not
    // count.
    const struct {
        const char *saida, *inicial, *fim;
        bool outra;
    } casos[] = {
        {"22:00", "23:00", "01:00", true},  // atravessa a meia-noite
        {"08:00", "09:00", "08:30", true},  // antes do início, depois da saída
        {"08:00", "07:00", "07:30", true},  // antes da saída
        {"08:00", "09:00", "09:00", false},
        {"08:00", "09:00", "24:00", false},
        {"  :  ", "23:00", "01:00", false},  // só com as três preenchidas
        {"22:00", "  :  ", "01:00", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FinalAntesDoInicio(T(c.saida), T(c.inicial), T(c.fim)), c.outra) << c.saida << " " << c.inicial << " " << c.fim;
    EXPECT_EQ(MensagemOutraOrdem(), T("Deve ser aberto outra ordem de serviço."));
}

TEST(ValidarHora, MeiaNoiteViraOutraOrdemECobraOMinimoEm100)
{
    // The night shift is split at 24:00. The remaining 60 minutes are extended to the 120-minute
    // minimum, all at +100 %: 2 h × 30 × 2 = 120,00.
    EntradaOrdem e = entrada("23:00", "01:00");
    e.horaSaida = T("22:50");
    ASSERT_TRUE(FinalAntesDoInicio(e.horaSaida, e.horaInicial, e.horaFinal));
    e.horaFinal = T("24:00");
    const ResultadoOrdem r = calcular(e);
    EXPECT_EQ(r.faixas.minutos100, 120);
    EXPECT_EQ(r.tela.valorTotal, T("120,00"));  // 4 x 30,00
    EXPECT_EQ(r.tela.totalHoras, T("02:00"));
}

// A missing end time is reported first. After that, the start field that the chosen option needs
// must be filled, while the other start field may stay blank.
TEST(ConferirEscolhaInicio, HorariosExigidos)
{
    const struct {
        const char *saida, *inicial, *fim;
        InicioContagem inicio;
        const char *mensagem;
    } casos[] = {
        {"08:00", "09:00", "  :  ", InicioContagem::Saida, "Antes de selecionar, preencha o horário final."},
        {"08:00", "09:00", "", InicioContagem::Inicial, "Antes de selecionar, preencha o horário final."},
        {"  :  ", "09:00", "12:00", InicioContagem::Saida, "Horário de saída e o horário final, devem ser preenchidos."},
        {"08:00", "  :  ", "12:00", InicioContagem::Inicial, "Horário inicial e o horário final, devem ser preenchidos."},
        {"08:00", "  :  ", "12:00", InicioContagem::Saida, ""},
        {"  :  ", "09:00", "12:00", InicioContagem::Inicial, ""},
    };
    for (const auto &c : casos) {
        EntradaOrdem e = entrada(c.inicial, c.fim);
        e.horaSaida = T(c.saida);
        EXPECT_EQ(ConferirEscolhaInicio(e, c.inicio), T(c.mensagem)) << c.saida << " " << c.inicial << " " << c.fim;
    }
}

}  // namespace
