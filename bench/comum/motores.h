#pragma once

#include <benchmark/benchmark.h>
#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// Os dois motores de banco medidos lado a lado na mesma execução.
namespace motores {

enum class Motor { Sqlite, Pg };

// Mediana (reordena as amostras); 0 sem amostras.
inline double mediana(std::vector<double> &amostras)
{
    if (amostras.empty()) return 0;
    std::nth_element(amostras.begin(), amostras.begin() + amostras.size() / 2, amostras.end());
    return amostras[amostras.size() / 2];
}

// Publica o valor no contador dado. O do SQLite fica guardado pelo nome da
// medição (sem o motor); o PostgreSQL medido depois na mesma execução ganha
// também o contador "razao", o seu valor dividido pelo do SQLite.
inline void publicar(benchmark::State &st, Motor m, const std::string &medicao, const char *contador, double valor,
                     const char *razao = "pg_sobre_sqlite")
{
    static std::map<std::string, double> doSqlite;
    st.counters[contador] = valor;
    const std::string chave = medicao + '/' + contador;
    if (m == Motor::Sqlite) {
        doSqlite[chave] = valor;
    } else if (const auto it = doSqlite.find(chave); it != doSqlite.end() && it->second > 0) {
        st.counters[razao] = valor / it->second;
    }
}

// Tempo no processador e tempo de espera na fila do processador de um
// processo, em ns (/proc/<pid>/schedstat); -1 sem acesso. Numa máquina
// carregada a espera é o que separa o relógio do trabalho feito.
struct UsoCpu {
    long long cpu = -1;
    long long espera = -1;
};
inline UsoCpu usoCpu(long long pid)
{
    UsoCpu u;
    std::ifstream f("/proc/" + std::to_string(pid) + "/schedstat");
    if (pid <= 0 || !(f >> u.cpu >> u.espera)) return {};
    return u;
}

}  // namespace motores
