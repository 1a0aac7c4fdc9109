#pragma once

#include "data/bancodados.h"
#include "data/cursor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Banco novo numa pasta temporária, com todas as tabelas do sistema.
class BancoTemporario : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        banco = std::make_unique<dados::BancoDados>(pasta.filePath(QStringLiteral("t.sqlite3")), dados::tabelas());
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
    std::unique_ptr<dados::BancoDados> banco;
};
