#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>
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


// Processador gasto e espera na fila do processador, por iteração: do
// programa (a thread principal) e, no PostgreSQL, do processo do servidor
// que atende a conexão. Cada ida e volta ao servidor é uma troca de processo,
// que numa máquina disputada espera a vez; a soma do processador mostra o
// trabalho feito, que a carga da máquina não muda.
class Consumo {
public:
    explicit Consumo(long long processoServidor = -1)
        : m_servidor(processoServidor), m_cliente0(usoCpu(::getpid())), m_servidor0(usoCpu(processoServidor))
    {
    }
    // Contadores cpu_cliente, cpu_servidor, espera_cpu e cpu_total (com a
    // razão cpu_pg_sobre_sqlite), na unidade dada: "ms" ou "us".
    void publicar(benchmark::State &st, Motor m, const std::string &medicao, const std::string &unidade) const
    {
        if (st.iterations() == 0) return;
        const double porIteracao = (unidade == "ms" ? 1e6 : 1e3) * double(st.iterations());
        const UsoCpu c = usoCpu(::getpid()), s = usoCpu(m_servidor);
        double cpu = (c.cpu - m_cliente0.cpu) / porIteracao, espera = (c.espera - m_cliente0.espera) / porIteracao;
        st.counters["cpu_cliente_" + unidade] = cpu;
        if (s.cpu >= 0 && m_servidor0.cpu >= 0) {
            const double servidor = (s.cpu - m_servidor0.cpu) / porIteracao;
            st.counters["cpu_servidor_" + unidade] = servidor;
            cpu += servidor;
            espera += (s.espera - m_servidor0.espera) / porIteracao;
        }
        st.counters["espera_cpu_" + unidade] = espera;
        motores::publicar(st, m, medicao, ("cpu_total_" + unidade).c_str(), cpu, "cpu_pg_sobre_sqlite");
    }

private:
    long long m_servidor;
    UsoCpu m_cliente0, m_servidor0;
};

}  // namespace motores
