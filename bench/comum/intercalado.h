#pragma once

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

// Razão entre um sujeito e a sua referência, amostrados do mesmo jeito: a
// cada iteração do benchmark o sujeito e logo depois a referência (sujeito,
// referência, sujeito, referência...), na mesma execução, e a razão é a
// mediana do sujeito ÷ a mediana da referência. Uma referência medida uma vez
// só, noutro momento, pega outra carga da máquina: a mesma razão lia 0,67 ×
// numa execução e 1,42 × na seguinte.
namespace intercalado {

// Segundos de relógio e de processador (usuário + sistema) deste processo
// mais os dos filhos que terminaram no intervalo (o sqlite3).
struct Amostra {
    double relogio = 0;
    double cpu = 0;
};

// A referência de uma volta: devolve false se falhou.
using Referencia = std::function<bool()>;

class Razao {
public:
    explicit Razao(Referencia referencia) : m_referencia(std::move(referencia)) {}

    // Uma iteração: o sujeito, cronometrado pelo benchmark, e a referência
    // logo depois, com o relógio do benchmark parado. Sujeito ou referência
    // que falha (false) termina o benchmark em erro.
    void volta(benchmark::State &st, const std::function<bool()> &sujeito);

    // Contadores: "<nome>" (razão das medianas de relógio), "<nome>_cpu" (das
    // de processador), "sujeito_ms" e "referencia_ms" (medianas de relógio).
    void publicar(benchmark::State &st, const std::string &nome) const;

private:
    Referencia m_referencia;
    std::vector<Amostra> m_sujeito, m_referencias;
};

// O sqlite3 de linha de comando imprimindo a consulta num arquivo (a
// referência dos relatórios e das varreduras), com as páginas mapeadas e o
// cache que o programa usa; false se não rodou.
bool sqlite3(const QString &banco, const QString &sql, const QString &saida);

}  // namespace intercalado
