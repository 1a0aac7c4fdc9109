// main dos testes: a aplicação Qt existe antes de qualquer teste (drivers SQL,
// fontes e widgets dependem dela).
#include "data/senhas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#ifdef TARVELISCO_TESTE_WIDGETS
#include <QApplication>
using Aplicacao = QApplication;
#else
#include <QCoreApplication>
using Aplicacao = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Sem tela (CI, descoberta dos testes na compilação): plataforma offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // O registro de aliases da máquina (/etc/tarvelisco) nunca entra num
    // teste: sem pasta dada, uma que não existe.
    if (qEnvironmentVariableIsEmpty("TARVELISCO_CONFIG"))
        qputenv("TARVELISCO_CONFIG", QFile::encodeName(QDir::temp().filePath(QStringLiteral("tarvelisco-testes-sem-alias"))));
    Aplicacao app(argc, argv);
    // Muitos testes criam bancos com usuários: hash barato, exceto onde o
    // próprio teste pede o padrão.
    dados::definirIteracoesSenhaParaTestes(1000);
    return RUN_ALL_TESTS();
}
