#pragma once

#include "data/esquema.h"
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
constexpr int kVersaoEsquema = 2;

class Cursor;
class LeituraDireta;

// Marca das gravações no arquivo: muda quando esta conexão grava
// (total_changes) e quando outra conexão ou programa grava (data_version).
struct MarcaAlteracoes {
    qint64 alteracoes = -1;
    qint64 versao = -1;
    bool operator==(const MarcaAlteracoes &o) const { return alteracoes == o.alteracoes && versao == o.versao; }
    bool operator!=(const MarcaAlteracoes &o) const { return !(*this == o); }
};

// Uma conexão SQLite com um arquivo de tabelas. Cria o esquema declarado,
// guarda as consultas preparadas e avisa os cursores abertos quando uma
// tabela muda, para que releiam o registro corrente.
class BancoDados {
public:
    // Abre (e cria, se preciso) o arquivo com as tabelas dadas. Diário WAL e
    // gravação síncrona completa: uma gravação que voltou não se perde.
    // Um arquivo novo é montado com outro nome e só então renomeado; um
    // arquivo antigo é migrado numa transação; um arquivo de versão mais nova
    // ou sem as colunas declaradas é recusado (ErroDados) sem ser alterado.
    enum class Diario { Wal, ArquivoUnico };
    BancoDados(const QString &arquivo, const QVector<DefTabela> &tabelas, Diario diario = Diario::Wal);
    ~BancoDados();
    BancoDados(const BancoDados &) = delete;
    BancoDados &operator=(const BancoDados &) = delete;

    const QString &arquivo() const { return m_arquivo; }
    QSqlDatabase conexao() const;
    // A conexão SQLite aberta pelo driver do Qt (cópia de segurança online).
    sqlite3 *sqlite() const { return m_sqlite; }
    const DefTabela &tabela(const QString &nome) const;  // lança ErroDados se não existe
    bool temTabela(const QString &nome) const;

    // Consulta preparada reaproveitada; quem usa lê tudo e chama finish().
    QSqlQuery &preparada(const QString &sql);
    // Executa e lança ErroDados com o texto do banco se falhar.
    void executar(QSqlQuery &q);
    void executar(const QString &sql);

    // Custa microssegundos: quem guarda leituras compara antes de reaproveitá-las.
    MarcaAlteracoes marcaAlteracoes();
    // Apaga todas as linhas da tabela numa transação.
    void esvaziar(const QString &tabela);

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
    void fecharConexao();
    void criarArquivoNovo();
    void atualizarEsquema();
    void migrar(int deVersao);
    void criarTabelasEColunas();
    void criarIndices();
    void conferirColunas();
    QStringList indicesAntigos();
    QVariant valorUnico(const QString &sql);
    [[noreturn]] void lancar(const QSqlError &e);

    QString m_arquivo;
    QString m_conexao;
    QVector<DefTabela> m_tabelas;
    QHash<QString, QSqlQuery> m_preparadas;
    QSet<Cursor *> m_cursores;
    TravaRegistros *m_travas;
    std::unique_ptr<LeituraDireta> m_leitura;
    sqlite3 *m_sqlite = nullptr;
};

}  // namespace dados
