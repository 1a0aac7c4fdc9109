#pragma once

#include "data/esquema.h"
#include "data/servidor.h"
#include "data/travaregistros.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

struct sqlite3;

namespace dados {

// Versão da estrutura das tabelas que este programa grava (PRAGMA user_version).
constexpr int kVersaoEsquema = 4;

class Cursor;
class LeituraDireta;
class Transacao;

// Marca das gravações no arquivo: muda quando esta conexão grava
// (total_changes) e quando outra conexão ou programa grava (data_version).
// No servidor, o contador de gravações que todas as estações avançam.
struct MarcaAlteracoes {
    qint64 alteracoes = -1;
    qint64 versao = -1;
    bool operator==(const MarcaAlteracoes &o) const { return alteracoes == o.alteracoes && versao == o.versao; }
    bool operator!=(const MarcaAlteracoes &o) const { return !(*this == o); }
};

// Uma conexão com um arquivo SQLite de tabelas ou com um banco num servidor
// PostgreSQL (várias estações nos mesmos dados). Cria o esquema declarado,
// guarda as consultas preparadas e avisa os cursores abertos quando uma
// tabela muda, para que releiam o registro corrente. Quem usa cursores e
// consultas não sabe qual dos dois roda.
class BancoDados {
public:
    // Abre (e cria, se preciso) o arquivo com as tabelas dadas. Diário WAL e
    // gravação síncrona completa: uma gravação que voltou não se perde.
    // Um arquivo novo é montado com outro nome e só então renomeado; um
    // arquivo antigo é migrado numa transação; um arquivo de versão mais nova
    // ou sem as colunas declaradas é recusado (ErroDados) sem ser alterado.
    enum class Diario { Wal, ArquivoUnico };
    BancoDados(const QString &arquivo, const QVector<DefTabela> &tabelas, Diario diario = Diario::Wal);
    // Conecta ao servidor (tempo limite de conexão) e, num banco vazio, cria
    // as tabelas numa transação; a versão fica numa tabela própria e segue as
    // mesmas regras do arquivo (mais nova ou sem as colunas: recusada).
    BancoDados(const Servidor &servidor, const QVector<DefTabela> &tabelas);
    ~BancoDados();
    BancoDados(const BancoDados &) = delete;
    BancoDados &operator=(const BancoDados &) = delete;

    // O arquivo, ou a descrição do servidor (sem senha) para as mensagens.
    const QString &arquivo() const { return m_arquivo; }
    bool servidor() const { return m_servidor; }
    QSqlDatabase conexao() const;
    // A conexão SQLite aberta pelo driver do Qt (cópia de segurança online);
    // nullptr no servidor.
    sqlite3 *sqlite() const { return m_sqlite; }
    const DefTabela &tabela(const QString &nome) const;  // lança ErroDados se não existe
    bool temTabela(const QString &nome) const;

    // Consulta preparada reaproveitada; quem usa lê tudo e chama finish().
    QSqlQuery &preparada(const QString &sql);
    // Executa e lança ErroDados com o texto do banco se falhar.
    void executar(QSqlQuery &q);
    void executar(const QString &sql);

    // Diferenças de SQL entre os dois motores, para quem monta consultas.
    QString numerica(const QString &colunaCitada) const;  // texto "12,50" como número
    QString operadorPrefixo() const;                      // LIKE sem diferenciar maiúsculas
    // Zera o contador automático para continuar depois do maior valor já
    // gravado (depois de uma cópia com os números de origem).
    void ajustarContadores();
    // Último número que o contador automático da tabela já deu, também o de
    // linhas apagadas depois (0 sem contador ou nunca usado).
    qint64 ultimoContador(const QString &tabela);
    // Faz o contador da tabela seguir depois de `ultimo`, nunca para trás:
    // a cópia de outro banco não repete o número de uma linha apagada lá.
    void avancarContador(const QString &tabela, qint64 ultimo);

    // Custa microssegundos: quem guarda leituras compara antes de reaproveitá-las.
    MarcaAlteracoes marcaAlteracoes();
    // Apaga todas as linhas da tabela numa transação.
    void esvaziar(const QString &tabela);
    // O mesmo dentro de uma transação já aberta (a carga que troca o conteúdo
    // da tabela): desfeita a transação, as linhas voltam.
    void esvaziar(const QString &tabela, const Transacao &aberta);
    // Peças da carga em lote (data/cargaemlote.h): os índices das ordens de
    // uma tabela, tirados e montados dentro da transação dada, e o cache de
    // páginas maior enquanto a carga dura.
    void retirarIndices(const QString &tabela, const Transacao &aberta);
    void refazerIndices(const QString &tabela, const Transacao &aberta);
    void definirCacheDeCarga(bool carga);
    // Dentro de uma transação: até o fim dela, nenhuma outra estação passa
    // por esta trava na mesma tabela. Quem confere que um número de
    // documento está livre e o grava não é ultrapassado entre as duas coisas.
    // No arquivo a própria transação (BEGIN IMMEDIATE) já é exclusiva.
    void travarInclusoes(const QString &tabela);

    // Leituras preparadas direto no SQLite (caminho quente dos cursores).
    LeituraDireta &leitura() { return *m_leitura; }

    TravaRegistros &travas() { return *m_travas; }
    void definirTravas(TravaRegistros *t) { m_travas = t; }

    // Chamados pelos cursores.
    void registrar(Cursor *c);
    void desregistrar(Cursor *c);
    void tabelaAlterada(const QString &tabela, Cursor *origem);
    // Relê o registro corrente de todos os cursores abertos.
    void atualizarCursores();

private:
    void abrirConexao(const QString &arquivo);
    void abrirServidor();
    void prepararEsquemaServidor();
    void criarObjetosServidor();
    QString tipoSql(TipoCampo t) const;
    QHash<QString, QString> colunas(const QString &tabela);
    void fecharConexao();
    void criarArquivoNovo();
    void atualizarEsquema();
    void migrar(int deVersao);
    void criarTabelasEColunas();
    void criarIndices();
    void retirarIndicesSemRowid();
    void conferirColunas();
    QStringList indicesAntigos();
    QVariant valorUnico(const QString &sql);
    [[noreturn]] void lancar(const QSqlError &e);
    void reconectarSePerdida();

    QString m_arquivo;
    QString m_conexao;
    bool m_servidor = false;
    QString m_conexaoServidor;  // string do libpq, nunca mostrada
    std::unique_ptr<TravaRegistros> m_travasServidor;
    bool m_perdida = false;
    QVector<DefTabela> m_tabelas;
    QHash<QString, QSqlQuery> m_preparadas;
    QSet<Cursor *> m_cursores;
    TravaRegistros *m_travas;
    std::unique_ptr<LeituraDireta> m_leitura;
    sqlite3 *m_sqlite = nullptr;
    // Transações abertas uma dentro da outra (as de dentro são SAVEPOINTs).
    friend class Transacao;
    int m_transacoes = 0;
};

}  // namespace dados
