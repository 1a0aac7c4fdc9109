#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace dados {
class BancoDados;
}

// O PostgreSQL dos benchmarks: bancos novos no cluster descartável dos
// testes (socket Unix, parado e apagado no fim do processo) e a carga em
// lote de tabelas grandes.
namespace servidorpg {

// Conexão com um banco novo e vazio; vazia sem servidor, com o porquê em *erro.
QString novoBanco(QString *erro);

// O cluster dos testes nasce sem fsync; os benchmarks de gravação o ligam
// para pagar a sincronização com o disco como o SQLite (synchronous=FULL) e
// um servidor de verdade.
void sincronizarGravacoes(dados::BancoDados &banco);

// O processo do servidor que atende a conexão (pg_backend_pid()), para
// somar o processador gasto do lado do servidor.
long long processoDoServidor(dados::BancoDados &banco);

// Carga em lote numa tabela vazia: os índices saem, as linhas que "gerar"
// entrega (um valor por coluna, na forma gravada no banco) vão por COPY
// pelo psql, os índices voltam e o VACUUM ANALYZE deixa a tabela como o
// autovacuum a deixa logo depois de uma carga grande (estatísticas e mapa de
// visibilidade). Uma inclusão por instrução é uma ida e volta ao servidor
// por linha: dezenas de vezes mais lenta. Lança ErroDados se algo falhar.
using Linha = std::function<void(const QVector<QVariant> &)>;
void carregar(dados::BancoDados &banco, const QString &conexao, const QString &tabela, const QStringList &colunas,
              const std::function<void(const Linha &)> &gerar);

}  // namespace servidorpg
