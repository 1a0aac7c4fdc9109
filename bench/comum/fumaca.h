#pragma once

#include <QString>
#include <benchmark/benchmark.h>

// Modo fumaça (TARVELISCO_BENCH_FUMACA=1, o da CI): cada benchmark roda uma
// vez, sobre os menores dados, gerados numa pasta temporária, só para que um
// benchmark quebrado apareça quando quebra. Os números desse modo não medem
// nada. O Google Benchmark 1.7.1 não tem "--benchmark_min_time=1x": o modo
// põe um tempo mínimo quase nulo (uma iteração) nos que não fixam as suas, e
// ->Apply(fumaca::umaVez) reduz a uma os que fixam.
namespace fumaca {

bool ligado();

// n fora do modo; no modo, o menor entre n e "pequeno".
int tamanho(int n, int pequeno = 200);

// Para ->Apply(): no modo, uma iteração e uma repetição.
void umaVez(benchmark::internal::Benchmark *b);

// Pasta dos dados gerados, guardados entre execuções: $TARVELISCO_BENCH_DADOS
// ou <tmp>/tarvelisco-bench; no modo, sem a variável, uma pasta temporária
// apagada no fim do processo.
QString pastaDados();

// Motivo de SkipWithError de quem pula por falta de algo do ambiente (o
// servidor PostgreSQL fora da CI): não conta como falha do benchmark.
std::string pulado(const QString &motivo);

// benchmark::Initialize com o tempo mínimo do modo.
void inicializar(int *argc, char **argv);
// RunSpecifiedBenchmarks e Shutdown; devolve o código de saída do processo:
// 1 se algum benchmark terminou em erro (SkipWithError que não é pulado()).
int rodar();

}  // namespace fumaca
