/*
 * Keeps two scratch SQLite databases for report data under Backup/Relatorio in the data folder,
 * one for tbrelatorio8_1 and one for tbrelatorio8_2, each file named after its table. The
 * constructor creates the folder, opens both databases and drops an obsolete unique index.
 * esvaziar deletes every row from both tables.
 */
#include "rascunho.h"

#include "bancodados.h"
#include "esquema.h"
#include "textocampo.h"
#include "transacao.h"

#include <QSqlQuery>

#include <QDir>
#include <QFileInfo>

namespace relatorios {

namespace {

// Looks up the schema definition by table name so that each database is created with exactly one
// table.
const dados::DefTabela &def(const char *nome) { return *dados::tabela(QLatin1String(nome)); }

}  // namespace

QString arquivoRascunho(const QString &pastaDados, const QString &tabela)
{
    // Example: tabela "tbrelatorio8_2" gives "<pastaDados>/Backup/Relatorio/tbrelatorio8_2.db".
    return QDir(pastaDados).filePath(QStringLiteral("Backup/Relatorio/") + tabela + QStringLiteral(".db"));
}

TabelasRascunho::TabelasRascunho(const QString &pastaDados)
{
    // Creates the whole folder chain before either database file is opened in it.
    QDir(pastaDados).mkpath(QStringLiteral("Backup/Relatorio"));
    m_grupos = std::make_unique<dados::BancoDados>(arquivoRascunho(pastaDados, QStringLiteral("tbrelatorio8_1")),
                                                   QVector<dados::DefTabela>{def("tbrelatorio8_1")},
                                                   dados::BancoDados::Diario::ArquivoUnico);
    m_ordens = std::make_unique<dados::BancoDados>(arquivoRascunho(pastaDados, QStringLiteral("tbrelatorio8_2")),
                                                   QVector<dados::DefTabela>{def("tbrelatorio8_2")},
                                                   dados::BancoDados::Diario::ArquivoUnico);
    soltarChaveAntiga();
}

TabelasRascunho::~TabelasRascunho() = default;

// Cópias antigas das tabelas tinham o código como chave única, o que
// recusaria a segunda ordem de um mesmo cliente: esse índice sai.
void TabelasRascunho::soltarChaveAntiga()
{
    QSqlQuery q(m_ordens->conexao());
    q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'tbrelatorio8_2'"));
    QStringList velhos;
    while (q.next()) {
        const QString sql = q.value(1).toString();
        // Only a unique index whose SQL ends in ("Codigo") counts as the old key; other indexes
        // are kept.
        if (sql.startsWith(QLatin1String("CREATE UNIQUE"), Qt::CaseInsensitive) && sql.endsWith(QLatin1String("(\"Codigo\")")))
            velhos.append(q.value(0).toString());
    }
    // Ends the read statement before the DROP commands run on the same connection.
    q.finish();
    // Index names are quoted with citar before being put into the statement.
    for (const QString &n : velhos) m_ordens->executar(QStringLiteral("DROP INDEX IF EXISTS ") + dados::citar(n));
}

void TabelasRascunho::esvaziar()
{
    for (dados::BancoDados *b : {m_grupos.get(), m_ordens.get()}) {
        dados::Transacao t(*b);
        // The table name is recovered from the file's base name, so it depends on the naming in
        // arquivoRascunho. Each database's delete runs in its own transaction.
        b->executar(QStringLiteral("DELETE FROM ") + b->tabela(QFileInfo(b->arquivo()).completeBaseName()).nome);
        t.confirmar();
    }
}

}  // namespace relatorios
