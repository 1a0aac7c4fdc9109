#pragma once

#include "caixascapturadas.h"
#include "common/campos.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "common/mensagens.h"
#include "nucleo/relogio.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QQueue>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// Programa mínimo para as telas de cadastro: módulo de dados numa pasta
// temporária, data do dia fixa e as caixas de mensagem respondidas daqui.
class AmbienteCadastro : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        dm = std::make_unique<TDataModule1>(pasta.path());
        acesso::definirFonte(dm.get());
        caixas.aoResponder = [this](const msg::Mensagem &m) { mensagens.append(m.texto); };
        relogio::fixarHoje(QDate(2008, 3, 10));
    }
    void TearDown() override
    {
        relogio::fixarHoje(QDate());
        acesso::definirFonte(nullptr);
    }

    void incluir(const QString &tabela, const QList<QPair<QString, QString>> &campos)
    {
        dados::Cursor c(dm->banco(), tabela);
        c.abrir();
        c.inserir();
        for (const auto &p : campos) c.definirTexto(p.first, p.second);
        c.gravar();
    }

    qint64 contar(const QString &tabela)
    {
        dados::Cursor c(dm->banco(), tabela);
        c.abrir();
        return c.contar();
    }

    QString campo(const QString &tabela, const QString &ordem, const QString &chave, const QString &nome)
    {
        dados::Cursor c(dm->banco(), tabela);
        c.definirOrdem(ordem);
        c.abrir();
        return c.localizarChave({chave}) ? c.texto(nome) : QStringLiteral("<sem registro>");
    }

    // Mostra a tela e a deixa ativa, para o foco andar como com o usuário.
    static void mostrar(QWidget *w)
    {
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
    }

    static void clicar(QPushButton *b)
    {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        b->click();
    }

    QTemporaryDir pasta;
    std::unique_ptr<TDataModule1> dm;
    CaixasCapturadas caixas;
    QStringList mensagens;  // só os textos, na ordem
    QQueue<msg::Resposta> &respostas = caixas.respostas;
};
