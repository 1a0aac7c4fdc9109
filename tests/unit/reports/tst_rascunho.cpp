// Tabelas de rascunho do totalizador: várias ordens do mesmo código, mesmo
// num arquivo antigo que tinha o código como chave única, e esvaziar apaga
// tudo das duas.
#include "data/bancodados.h"
#include "reports/rascunhototalizador.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Counts rows through the connection that the given BancoDados exposes. The table name is
// concatenated, so only fixed literals are passed.
int contar(dados::BancoDados &b, const char *tabela)
{
    QSqlQuery q(b.conexao());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela));
    q.next();
    return q.value(0).toInt();
}

// A failing ASSERT here only returns from this helper, and the calling test continues with a
// recorded failure.
void incluir(dados::BancoDados &b, const char *sql)
{
    QSqlQuery q(b.conexao());
    ASSERT_TRUE(q.exec(QLatin1String(sql))) << sql;
}

}  // namespace

// Builds a scratch file with a unique index on Codigo, then opens TabelasRascunho on the same
// folder. It checks that two orders with the same code can be inserted and that esvaziar empties
// both tables.
TEST(Rascunho, ChaveUnicaAntigaDoCodigoSaiEEsvaziarLimpaAsDuas)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // arquivoRascunho gives the file path for the table under the folder. mkpath creates its
    // parent folder first.
    const QString arquivo = relatorios::arquivoRascunho(pasta.path(), QStringLiteral("tbrelatorio8_2"));
    QDir().mkpath(QFileInfo(arquivo).path());
    {
        // Como as cópias de antes: o código era a chave única.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("antigo"));
        db.setDatabaseName(arquivo);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE \"tbrelatorio8_2\" (\"Codigo\" TEXT, \"Comanda\" TEXT, \"Cont\" REAL)")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE UNIQUE INDEX \"tbrelatorio8_2_Codigo\" ON \"tbrelatorio8_2\" (\"Codigo\")")));
        // The query is finished and the database closed, and the named connection is removed only
        // after db leaves scope. Qt warns if a connection is removed while still in use.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("antigo"));

    relatorios::TabelasRascunho r(pasta.path());
    incluir(r.ordens(), "INSERT INTO tbrelatorio8_2 (Codigo, Comanda, Cont) VALUES ('000001', '0000000001', 1)");
    // This second insert with Codigo '000001' would fail if the old unique index were still there.
    incluir(r.ordens(), "INSERT INTO tbrelatorio8_2 (Codigo, Comanda, Cont) VALUES ('000001', '0000000002', 2)");
    incluir(r.grupos(), "INSERT INTO tbrelatorio8_1 (Codigo, Cliente, Cont) VALUES ('000001', 'PADARIA', 1)");
    EXPECT_EQ(contar(r.ordens(), "tbrelatorio8_2"), 2);
    EXPECT_EQ(contar(r.grupos(), "tbrelatorio8_1"), 1);
    // The counts on both connections then drop to zero.
    r.esvaziar();
    EXPECT_EQ(contar(r.ordens(), "tbrelatorio8_2"), 0);
    EXPECT_EQ(contar(r.grupos(), "tbrelatorio8_1"), 0);
}
