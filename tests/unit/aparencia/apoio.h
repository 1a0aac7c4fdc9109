#pragma once

#include "app/aplicacao.h"
#include "caixascapturadas.h"
#include "app/programa.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// O programa inteiro numa pasta temporária: todas as telas criadas como no
// início de verdade, com as caixas de mensagem capturadas.
class ProgramaMontado : public ::testing::Test {
protected:
    void SetUp() override
    {
        configurarAplicacao(*qApp);
        ASSERT_TRUE(pasta.isValid());
        programa = std::make_unique<Programa>(OpcoesPrograma{pasta.path(), false, false});
        ASSERT_TRUE(programa->iniciar());
    }

    CaixasCapturadas caixas;
    QTemporaryDir pasta;
    std::unique_ptr<Programa> programa;
};
