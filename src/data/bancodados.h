#pragma once

#include "esquema.h"
#include "travaregistros.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

namespace dados {

class Cursor;
class LeituraDireta;

// Uma conexão SQLite com um arquivo de tabelas. Cria o esquema declarado,
// guarda as consultas preparadas e avisa os cursores abertos quando uma
// tabela muda, para que releiam o registro corrente.
class BancoDados {
public:
    // Abre (e cria, se preciso) o arquivo com as tabelas dadas. Diário WAL e
    // gravação síncrona completa: uma gravação que voltou não se perde.
    enum class Diario { Wal, ArquivoUnico };
    BancoDados(const QString &arquivo, const QVector<DefTabela> &tabelas, Diario diario = Diario::Wal);
    ~BancoDados();
    BancoDados(const BancoDados &) = delete;
    BancoDados &operator=(const BancoDados &) = delete;

    const QString &arquivo() const { return m_arquivo; }
    QSqlDatabase conexao() const;
    const DefTabela &tabela(const QString &nome) const;  // lança ErroDados se não existe
    bool temTabela(const QString &nome) const;

    // Consulta preparada reaproveitada; quem usa lê tudo e chama finish().
    QSqlQuery &preparada(const QString &sql);
    // Executa e lança ErroDados com o texto do banco se falhar.
    void executar(QSqlQuery &q);
    void executar(const QString &sql);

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
    void criarEsquema();

    QString m_arquivo;
    QString m_conexao;
    QVector<DefTabela> m_tabelas;
    QHash<QString, QSqlQuery> m_preparadas;
    QSet<Cursor *> m_cursores;
    TravaRegistros *m_travas;
    std::unique_ptr<LeituraDireta> m_leitura;
};

}  // namespace dados
