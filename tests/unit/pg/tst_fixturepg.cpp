// O cluster da fixture do CTest (tarvelisco_fixture_pg): a string de conexão
// gravada pelo "tarvelisco-clusterpg iniciar" abre pelo QPSQL, e o
// "novo-banco" entrega bancos separados no mesmo servidor.
#include "clusterpgteste.h"
#include "conexaoqt.h"

#include <QFile>
#include <QProcess>

namespace {

class FixturePg : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(pasta.isEmpty()) << "só roda pela fixture do CTest (TARVELISCO_PG_FIXTURE)";
        // Sem PostgreSQL a partida sai pulada e não grava a conexão.
        QFile f(pasta + QStringLiteral("/conexao.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return testes::marcarFaltaDoPg(QStringLiteral("a fixture não subiu o cluster (falta %1)").arg(f.fileName()),
                                           testes::ClusterPg::exigido());
        base = QString::fromUtf8(f.readAll()).trimmed();
    }

    const QString pasta = qEnvironmentVariable("TARVELISCO_PG_FIXTURE");
    QString base;
};

} // namespace

TEST_F(FixturePg, ConexaoGravadaAbreOBancoPadrao)
{
    ConexaoQt c(QStringLiteral("fixture"), base + QStringLiteral(" dbname=postgres"));
    ASSERT_TRUE(c.db().isOpen()) << c.db().lastError().text().toStdString();
    EXPECT_EQ(c.valor(QStringLiteral("SHOW listen_addresses")), QVariant(QString()));
}

TEST_F(FixturePg, NovoBancoEntregaBancosSeparados)
{
    QStringList conexoes;
    for (int i = 0; i < 2; ++i) {
        QProcess p;
        p.start(QStringLiteral(FERRAMENTA_CLUSTERPG), {QStringLiteral("novo-banco"), pasta});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        conexoes << QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }
    ASSERT_NE(conexoes.at(0), conexoes.at(1));
    for (const QString &conexao : conexoes) {
        ASSERT_TRUE(conexao.startsWith(base)) << conexao.toStdString();
        ConexaoQt c(QStringLiteral("novo"), conexao);
        ASSERT_TRUE(c.db().isOpen()) << c.db().lastError().text().toStdString();
        EXPECT_EQ(c.valor(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = 'public'")).toInt(), 0);
        // O mesmo nome de tabela nos dois: só passa se os bancos são outros.
        QSqlQuery q(c.db());
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"))) << q.lastError().text().toStdString();
    }
}
