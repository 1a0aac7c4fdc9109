#pragma once

#include "data/consulta.h"

#include <gtest/gtest.h>

// Plano sem "SCAN" da tabela: toda leitura é "SEARCH ... USING INDEX", ou
// seja, o relatório lê só o período pedido.
inline void esperarBusca(dados::Consulta &q, const QString &tabela = QString())
{
    SCOPED_TRACE(tabela.toStdString());
    const QStringList p = q.plano();
    ASSERT_FALSE(p.isEmpty());
    bool busca = false;
    for (const QString &passo : p) {
        EXPECT_FALSE(passo.startsWith(QLatin1String("SCAN"))) << passo.toStdString();
        if (passo.startsWith(QLatin1String("SEARCH")) && passo.contains(QLatin1String("INDEX"))) busca = true;
    }
    EXPECT_TRUE(busca) << p.join(QLatin1String(" / ")).toStdString();
}
