#pragma once

#include "common/acessodados.h"
#include "data/datamodule.h"
#include "caixascapturadas.h"
#include "common/mensagens.h"
#include "data/transacao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Programa mínimo para as pesquisas: módulo de dados numa pasta temporária e
// as caixas de mensagem capturadas.
class AmbientePesquisa : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        dm = std::make_unique<TDataModule1>(pasta.path());
        acesso::definirFonte(dm.get());
    }
    void TearDown() override { acesso::definirFonte(nullptr); }

    // Inclui registros (campos em forma de texto) numa transação só.
    void incluir(const QString &tabela, const QList<QList<QPair<QString, QString>>> &registros)
    {
        dados::Transacao t(dm->banco());
        dados::Cursor c(dm->banco(), tabela);
        c.abrir();
        for (const auto &campos : registros) {
            c.inserir();
            for (const auto &p : campos) c.definirTexto(p.first, p.second);
            c.gravar();
        }
        t.confirmar();
    }

    QTemporaryDir pasta;
    std::unique_ptr<TDataModule1> dm;
    CaixasCapturadas caixas;
    QList<msg::Mensagem> &mensagens = caixas.vistas;
};
