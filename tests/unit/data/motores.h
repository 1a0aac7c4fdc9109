#pragma once

#include "clusterpgteste.h"
#include "data/bancodados.h"
#include "data/cursor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Os mesmos casos da camada de dados nos dois motores: arquivo SQLite numa
// pasta temporária e banco novo no cluster PostgreSQL dos testes.
enum class Motor { Sqlite, Postgres };

class BancoNosMotores : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        if (GetParam() == Motor::Postgres) {
            testes::ClusterPg *pg = testes::exigirClusterPg();
            if (!pg) return;
            conexao = pg->novoBanco();
            ASSERT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();
        }
        banco = abrir();
    }

    bool servidor() const { return GetParam() == Motor::Postgres; }

    // Outra conexão com os mesmos dados (outra estação, no servidor).
    std::unique_ptr<dados::BancoDados> abrir() const
    {
        if (servidor()) return std::make_unique<dados::BancoDados>(dados::Servidor{conexao}, dados::tabelas());
        return std::make_unique<dados::BancoDados>(pasta.filePath(QStringLiteral("t.sqlite3")), dados::tabelas());
    }

    // Inclui um registro com os campos dados em forma de texto.
    void incluir(const QString &tabela, const QList<QPair<QString, QString>> &campos)
    {
        dados::Cursor c(*banco, tabela);
        c.abrir();
        c.inserir();
        for (const auto &p : campos) c.definirTexto(p.first, p.second);
        c.gravar();
    }

    QTemporaryDir pasta;
    QString conexao;
    std::unique_ptr<dados::BancoDados> banco;
};

inline std::string nomeMotor(const ::testing::TestParamInfo<Motor> &i)
{
    return i.param == Motor::Sqlite ? "SQLite" : "PostgreSQL";
}

#define NOS_DOIS_MOTORES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Motores, Suite, ::testing::Values(Motor::Sqlite, Motor::Postgres), nomeMotor)
