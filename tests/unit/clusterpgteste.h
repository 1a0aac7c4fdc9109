#pragma once

#include "clusterpg.h"

#include <gtest/gtest.h>

namespace testes {

// Sem servidor o teste é pulado com o motivo; com TARVELISCO_EXIGIR_PG=1 (a
// CI) é falha, para que uma máquina sem PostgreSQL não passe em branco.
inline void marcarFaltaDoPg(const QString &motivo, bool exigido)
{
    const std::string texto = motivo.toStdString();
    if (exigido)
        FAIL() << texto << " (TARVELISCO_EXIGIR_PG está ligado)";
    else
        GTEST_SKIP() << texto;
}

// O cluster do processo; sem ele marca o teste (ver marcarFaltaDoPg) e
// devolve nullptr: "auto *pg = testes::exigirClusterPg(); if (!pg) return;".
// Chamado no SetUp, o corpo do teste nem roda.
inline ClusterPg *exigirClusterPg()
{
    ClusterPg *pg = ClusterPg::compartilhado();
    if (!pg) marcarFaltaDoPg(ClusterPg::motivo(), ClusterPg::exigido());
    return pg;
}

// Fixture dos testes que usam o PostgreSQL: pg é o cluster do processo.
class TesteComPg : public ::testing::Test {
protected:
    void SetUp() override { pg = exigirClusterPg(); }
    ClusterPg *pg = nullptr;
};

// O mesmo, com um banco novo e vazio no cluster para cada teste (conexao).
class TesteComBancoPg : public TesteComPg {
protected:
    void SetUp() override
    {
        TesteComPg::SetUp();
        if (!pg) return;
        conexao = pg->novoBanco();
        ASSERT_FALSE(conexao.isEmpty()) << pg->erro().toStdString();
    }
    QString conexao;
};

} // namespace testes
