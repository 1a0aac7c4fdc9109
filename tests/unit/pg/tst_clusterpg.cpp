// O cluster PostgreSQL descartável dos testes: bancos novos isolados, o driver
// QPSQL aceitando a string de conexão, e o que foi confirmado sobrevivendo à
// queda do servidor.
#include "clusterpgteste.h"
#include "conexaoqt.h"

#include <gtest/gtest-spi.h>

#include <QRegularExpression>
#include <QSqlDriver>

using testes::ClusterPg;

namespace {

// Muda uma variável de ambiente enquanto existe.
struct Ambiente {
    Ambiente(const char *nome, const char *valor) : nome(nome), antes(qgetenv(nome)), havia(qEnvironmentVariableIsSet(nome))
    {
        if (valor)
            qputenv(nome, valor);
        else
            qunsetenv(nome);
    }
    ~Ambiente()
    {
        if (havia)
            qputenv(nome, antes);
        else
            qunsetenv(nome);
    }
    const char *nome;
    const QByteArray antes;
    const bool havia;
};

// Nome do banco na string de conexão.
QString banco(const QString &conexao)
{
    return QRegularExpression(QStringLiteral("dbname=(\\S+)")).match(conexao).captured(1);
}

} // namespace

using ClusterPgTeste = testes::TesteComPg;

TEST_F(ClusterPgTeste, BancosNovosSaoIsoladosEGuardamUtf8)
{
    const QString a = pg->novoBanco();
    const QString b = pg->novoBanco();
    ASSERT_FALSE(a.isEmpty()) << pg->erro().toStdString();
    ASSERT_FALSE(b.isEmpty()) << pg->erro().toStdString();
    ASSERT_NE(banco(a), banco(b));

    ConexaoQt ca(QStringLiteral("a"), a);
    ConexaoQt cb(QStringLiteral("b"), b);
    ASSERT_TRUE(ca.db().isOpen()) << ca.db().lastError().text().toStdString();
    ASSERT_TRUE(cb.db().isOpen()) << cb.db().lastError().text().toStdString();

    QSqlQuery q(ca.db());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT)"))) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?)")));
    q.addBindValue(1);
    q.addBindValue(QStringLiteral("Ação Ñ 🏍"));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_EQ(ca.valor(QStringLiteral("SELECT nome FROM t WHERE id = 1")).toString(), QStringLiteral("Ação Ñ 🏍"));
    EXPECT_FALSE(cb.db().tables().contains(QStringLiteral("t")));

    EXPECT_EQ(ca.valor(QStringLiteral("SHOW server_encoding")).toString(), QStringLiteral("UTF8"));
    // Só o socket da pasta: nenhuma porta TCP aberta na máquina.
    EXPECT_EQ(ca.valor(QStringLiteral("SHOW listen_addresses")), QVariant(QString()));
    EXPECT_EQ(ca.valor(QStringLiteral("SHOW unix_socket_directories")).toString(), pg->pasta());
}

TEST_F(ClusterPgTeste, LinhaConfirmadaSobreviveAQuedaDoServidor)
{
    const QString conexao = pg->novoBanco();
    ASSERT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();
    {
        ConexaoQt c(QStringLiteral("antes"), conexao);
        ASSERT_TRUE(c.db().isOpen()) << c.db().lastError().text().toStdString();
        QSqlQuery q(c.db());
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (nome TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO t VALUES ('confirmada')")));
        ASSERT_TRUE(c.db().transaction());
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO t VALUES ('pendente')")));
        ASSERT_TRUE(pg->parar()) << pg->erro().toStdString();
    }
    {
        // Parado de verdade: ninguém conecta.
        ConexaoQt c(QStringLiteral("parado"), conexao);
        EXPECT_FALSE(c.db().isOpen());
    }
    ASSERT_TRUE(pg->iniciar()) << pg->erro().toStdString();
    ConexaoQt c(QStringLiteral("depois"), conexao);
    ASSERT_TRUE(c.db().isOpen()) << c.db().lastError().text().toStdString();
    QSqlQuery q(c.db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT nome FROM t")));
    QStringList linhas;
    while (q.next()) linhas << q.value(0).toString();
    EXPECT_EQ(linhas, QStringList{QStringLiteral("confirmada")});
}

// As duas formas de dar a conexão ao QPSQL: a string libpq inteira nas opções
// (a que os testes usam) ou os campos separados, com a pasta do socket como
// host (a libpq trata um host que começa com "/" como pasta de socket).
TEST_F(ClusterPgTeste, QpsqlAceitaAStringInteiraOuOsCampos)
{
    const QString conexao = pg->novoBanco();
    ASSERT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();
    {
        ConexaoQt c(QStringLiteral("string"), conexao);
        ASSERT_TRUE(c.db().isOpen()) << c.db().lastError().text().toStdString();
        EXPECT_EQ(c.valor(QStringLiteral("SELECT current_database()")).toString(), banco(conexao));
    }
    const auto campo = [&](const char *chave) {
        return QRegularExpression(QStringLiteral("\\b%1=(\\S+)").arg(QLatin1String(chave))).match(conexao).captured(1);
    };
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("campos"));
        db.setHostName(campo("host"));
        db.setPort(campo("port").toInt());
        db.setDatabaseName(campo("dbname"));
        db.setUserName(campo("user"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT current_database()")) && q.next());
        EXPECT_EQ(q.value(0).toString(), banco(conexao));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("campos"));
}

// Sem servidor o teste é pulado, mas na CI (TARVELISCO_EXIGIR_PG=1) falha:
// uma máquina sem PostgreSQL não pode passar com os testes em branco.
TEST(ClusterPgAusente, PulaOuFalhaConformeTarveliscoExigirPg)
{
    struct Caso {
        const char *valor;
        testing::TestPartResult::Type esperado;
    };
    const Caso casos[] = {
        {nullptr, testing::TestPartResult::kSkip},
        {"0", testing::TestPartResult::kSkip},
        {"1", testing::TestPartResult::kFatalFailure},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "(sem a variável)");
        Ambiente amb("TARVELISCO_EXIGIR_PG", c.valor);
        testing::TestPartResultArray resultados;
        {
            testing::ScopedFakeTestPartResultReporter captura(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &resultados);
            testes::marcarFaltaDoPg(QStringLiteral("sem initdb"), ClusterPg::exigido());
        }
        ASSERT_EQ(resultados.size(), 1);
        EXPECT_EQ(resultados.GetTestPartResult(0).type(), c.esperado);
        EXPECT_NE(std::string(resultados.GetTestPartResult(0).message()).find("sem initdb"), std::string::npos);
    }
}

TEST(ClusterPgAusente, BinariosInexistentesDaoNuloComMotivo)
{
    Ambiente amb("TARVELISCO_PG_BIN", "/nao/existe");
    QString erro;
    EXPECT_EQ(ClusterPg::criar(&erro), nullptr);
    EXPECT_TRUE(erro.contains(QStringLiteral("TARVELISCO_PG_BIN=/nao/existe"))) << erro.toStdString();
}
