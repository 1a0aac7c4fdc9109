#pragma once

#include "geracao.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace dados {
struct Servidor;
}

namespace gerador {

// Arquivos de dados para os benchmarks, gerados uma vez e guardados numa
// pasta temporária ($TARVELISCO_BENCH_DADOS ou <tmp>/tarvelisco-bench) para
// que as execuções seguintes não paguem a geração de novo.
QString pastaDados();

using Preencher = geracao::Preencher;
Preencher preencherClientes();

// Banco com n clientes em tbclientes (códigos "000001" em diante).
QString bancoClientes(int n);
// As mesmas n linhas numa tabela vazia de um banco no servidor, numa
// transação, com os índices refeitos no fim e as estatísticas colhidas.
void carregarNoServidor(const dados::Servidor &servidor, const QString &tabela, int n, const Preencher &preencher);
// Banco com n ordens em tbordem (comandas "0000000001" em diante), que citam
// clientes de uma carteira de nClientes códigos.
QString bancoOrdens(int n, int nClientes = 10000);

// Valores determinísticos do cliente de número i (1..n): os benchmarks
// procuram chaves que sabem existir sem ler o banco.
QString codigoCliente(int i);
QString razaoSocial(int i);

// Sorteio reproduzível (splitmix64): barato de criar, um por linha.
class Sorteio {
public:
    explicit Sorteio(quint64 semente) : m_s(semente * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}
    quint64 proximo()
    {
        quint64 z = (m_s += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int ate(int n) { return int(proximo() % quint64(n)); }  // 0..n-1
    bool chance(int porCento) { return ate(100) < porCento; }

private:
    quint64 m_s;
};

}  // namespace gerador
