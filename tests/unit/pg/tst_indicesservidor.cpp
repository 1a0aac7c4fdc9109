// Índices das tabelas no servidor: toda ordem desempata pelo rowid, então ele
// entra no índice (na chave única, ao lado) e a grade de pesquisa salta,
// conta e lê a partir de uma chave sem ler as linhas da tabela.
#include "clusterpgteste.h"
#include "data/bancodados.h"

#include <QSqlQuery>
#include <QStringList>
#include <memory>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

// Definição de cada índice do sistema na tabela (nome -> CREATE INDEX ...).
QHash<QString, QString> indices(dados::BancoDados &b, const QString &tabela)
{
    QSqlQuery q(b.conexao());
    q.prepare(u("SELECT indexname, indexdef FROM pg_indexes WHERE tablename = ? AND indexname LIKE ?"));
    q.addBindValue(tabela);
    q.addBindValue(tabela + u("\\_\\_%"));
    EXPECT_TRUE(q.exec());
    QHash<QString, QString> r;
    while (q.next()) r.insert(q.value(0).toString(), q.value(1).toString());
    return r;
}

qint64 oid(dados::BancoDados &b, const QString &indice)
{
    QSqlQuery q(b.conexao());
    q.prepare(u("SELECT oid FROM pg_class WHERE relname = ?"));
    q.addBindValue(indice);
    EXPECT_TRUE(q.exec());
    return q.next() ? q.value(0).toLongLong() : -1;
}

// Plano do servidor, uma linha por passo, só com índices à disposição.
QString plano(dados::BancoDados &b, const QString &sql)
{
    QSqlQuery q(b.conexao());
    EXPECT_TRUE(q.exec(u("SET enable_seqscan = off")));
    EXPECT_TRUE(q.exec(u("SET enable_bitmapscan = off")));
    EXPECT_TRUE(q.exec(u("EXPLAIN ") + sql)) << q.lastError().text().toStdString();
    QStringList r;
    while (q.next()) r.append(q.value(0).toString());
    return r.join(QLatin1Char('\n'));
}

}  // namespace

class IndicesServidor : public testes::TesteComBancoPg {
protected:
    void SetUp() override
    {
        TesteComBancoPg::SetUp();
        if (!pg || HasFatalFailure()) return;
        abrir();
    }
    void abrir()
    {
        banco.reset();
        banco = std::make_unique<dados::BancoDados>(dados::Servidor{conexao}, dados::tabelas());
    }

    std::unique_ptr<dados::BancoDados> banco;
};

// A ordem (campos, rowid) vem inteira do índice: a comparação de tuplas é a
// condição do índice (sem filtro linha a linha) e não há ordenação à parte.
// Na chave única o rowid fica ao lado; o contador automático, que no
// servidor não é o rowid, também tem o seu índice.
TEST_F(IndicesServidor, OrdensLevamORowidEDispensamOrdenacao)
{
    const QHash<QString, QString> cli = indices(*banco, u("tbclientes"));
    ASSERT_FALSE(cli.isEmpty());
    for (auto it = cli.cbegin(); it != cli.cend(); ++it) EXPECT_TRUE(it.value().contains(u("rowid"))) << it.value().toStdString();
    EXPECT_TRUE(cli.value(u("tbclientes__CODCLI")).contains(u("UNIQUE"))) << cli.value(u("tbclientes__CODCLI")).toStdString();
    EXPECT_TRUE(cli.value(u("tbclientes__CODCLI")).contains(u("INCLUDE (rowid)")));
    EXPECT_TRUE(indices(*banco, u("tblancamento")).contains(u("tblancamento__NumLanc")));

    const QString razao = plano(*banco, u("SELECT \"RAZAOSOCIAL\", rowid FROM tbclientes WHERE (\"RAZAOSOCIAL\", rowid) > "
                                          "('M', 10) ORDER BY \"RAZAOSOCIAL\", rowid LIMIT 1 OFFSET 50"));
    EXPECT_TRUE(razao.contains(u("Index Cond: (ROW(\"RAZAOSOCIAL\", rowid) > ROW("))) << razao.toStdString();
    EXPECT_FALSE(razao.contains(u("Sort"))) << razao.toStdString();
    EXPECT_FALSE(razao.contains(u("Filter"))) << razao.toStdString();

    const QString contagem = plano(*banco, u("SELECT COUNT(*) FROM tbclientes WHERE (\"RAZAOSOCIAL\", rowid) >= ('A', 1) "
                                             "AND (\"RAZAOSOCIAL\", rowid) < ('M', 10)"));
    EXPECT_TRUE(contagem.contains(u("Index Only Scan"))) << contagem.toStdString();
}

// Um banco criado quando os índices ainda não levavam o rowid ganha os
// índices completos ao ser aberto; os que já estão certos ficam.
TEST_F(IndicesServidor, IndicesAntigosSaoRefeitosNaAbertura)
{
    {
        QSqlQuery q(banco->conexao());
        ASSERT_TRUE(q.exec(u("DROP INDEX \"tbclientes__RAZAOSOCIAL\"")));
        ASSERT_TRUE(q.exec(u("CREATE INDEX \"tbclientes__RAZAOSOCIAL\" ON tbclientes (\"RAZAOSOCIAL\")")));
        ASSERT_TRUE(q.exec(u("DROP INDEX \"tbclientes__CODCLI\"")));
        ASSERT_TRUE(q.exec(u("CREATE UNIQUE INDEX \"tbclientes__CODCLI\" ON tbclientes (\"CODCLI\")")));
    }
    const qint64 cnpj = oid(*banco, u("tbclientes__CNPJ"));
    abrir();
    const QHash<QString, QString> depois = indices(*banco, u("tbclientes"));
    EXPECT_TRUE(depois.value(u("tbclientes__RAZAOSOCIAL")).contains(u("(\"RAZAOSOCIAL\", rowid)")))
        << depois.value(u("tbclientes__RAZAOSOCIAL")).toStdString();
    EXPECT_TRUE(depois.value(u("tbclientes__CODCLI")).contains(u("INCLUDE (rowid)")))
        << depois.value(u("tbclientes__CODCLI")).toStdString();
    EXPECT_EQ(oid(*banco, u("tbclientes__CNPJ")), cnpj);
}
