// Preço da ordem: roda a cada clique nos botões de início, a cada gravação e
// nos recálculos em lote; precisa ficar bem abaixo de um microssegundo.
#include "fumaca.h"
#include "nucleo/calculoordem.h"

#include <benchmark/benchmark.h>

using namespace servico;

namespace {

EntradaOrdem ordem(const char *inicio, const char *fim, const char *valorHora)
{
    EntradaOrdem e;
    e.horaSaida = QStringLiteral("07:30");
    e.horaInicial = QString::fromLatin1(inicio);
    e.horaFinal = QString::fromLatin1(fim);
    e.valor = QString::fromLatin1(valorHora);
    e.seguro = QStringLiteral("10,00");
    e.taxaPerim = QStringLiteral("5,00");
    e.porcentagem = QStringLiteral("10");
    e.motoristaEncontrado = true;
    e.valorHoraMotorista = QStringLiteral("20,00");
    e.valorMotorista = QStringLiteral("20,00");
    return e;
}

// Valores redondos: só uma faixa com valor.
void BM_CalcularOrdem_UmaFaixa(benchmark::State &st)
{
    const EntradaOrdem e = ordem("08:00", "12:00", "30,00");
    for (auto _ : st) benchmark::DoNotOptimize(CalcularOrdem(e, InicioContagem::Inicial));
}
BENCHMARK(BM_CalcularOrdem_UmaFaixa);

// Caso pesado: três faixas com dízimas nos valores do cliente e do motorista.
void BM_CalcularOrdem_TresFaixasDizima(benchmark::State &st)
{
    EntradaOrdem e = ordem("17:07", "23:11", "25,00");
    e.valorHoraMotorista = QStringLiteral("17,00");
    for (auto _ : st) benchmark::DoNotOptimize(CalcularOrdem(e, InicioContagem::Inicial));
}
BENCHMARK(BM_CalcularOrdem_TresFaixasDizima);

void BM_PrepararGravacao(benchmark::State &st)
{
    EntradaOrdem e = ordem("17:07", "23:11", "25,00");
    e.contarInicial = true;
    for (auto _ : st) benchmark::DoNotOptimize(PrepararGravacao(e));
}
BENCHMARK(BM_PrepararGravacao);

void BM_SairCampoValor(benchmark::State &st)
{
    EntradaOrdem e = ordem("08:00", "12:00", "30,00");
    e.valorServico = QStringLiteral("50,4166666666667");
    for (auto _ : st) benchmark::DoNotOptimize(SairCampoValor(e, CampoValor::Seguro));
}
BENCHMARK(BM_SairCampoValor);

}  // namespace

int main(int argc, char **argv)
{
    fumaca::inicializar(&argc, argv);
    return fumaca::rodar();
}
