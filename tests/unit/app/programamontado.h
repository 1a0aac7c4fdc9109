#pragma once

// O programa inteiro montado numa pasta temporária, com um cliente, um
// motociclista, um tipo de despesa e um tipo de lançamento, as caixas
// capturadas e a data do dia fixa; e o jeito de mexer nas telas como o
// usuário.
#include "app/aplicacao.h"
#include "caixascapturadas.h"
#include "data/cursor.h"
#include "data/datamodule.h"
#include "app/programa.h"
#include "nucleo/relogio.h"
#include "common/tela.h"
#include "common/telas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline QString u(const char *s) { return QString::fromUtf8(s); }

class ProgramaMontado : public ::testing::Test {
protected:
    void SetUp() override
    {
        configurarAplicacao(*qApp);
        relogio::fixarHoje(QDate(2008, 3, 10));
        programa = std::make_unique<Programa>(OpcoesPrograma{pasta.path(), false, false});
        ASSERT_TRUE(programa->iniciar());
        incluir(u("tbclientes"), {{"CODCLI", "000001"}, {"RAZAOSOCIAL", "ALFA LTDA"}, {"SITUACAO", "ATIVO"}});
        incluir(u("tbmotociclista"), {{"COD", "000001"}, {"NOME", "PEDRO"}, {"SITUACAO", "ATIVO"}});
        incluir(u("tbdespesa"), {{"COD", "000001"}, {"DESPESA", "GASOLINA"}});
        incluir(u("tbcadlanc"), {{"Descricao", "ALUGUEL"}, {"Data", "10/01/2008"}});
    }
    void TearDown() override
    {
        programa.reset();
        relogio::fixarHoje(QDate());
    }

    void incluir(const QString &tabela, const QList<QPair<const char *, const char *>> &campos)
    {
        dados::Cursor c(programa->dados()->banco(), tabela);
        c.abrir();
        c.inserir();
        for (const auto &p : campos) c.definirTexto(u(p.first), u(p.second));
        c.gravar();
    }

    qint64 contar(const QString &tabela)
    {
        dados::Cursor c(programa->dados()->banco(), tabela);
        c.abrir();
        return c.contar();
    }

    // Mostra a tela (com o passo de ativação) e a deixa ativa.
    static Tela *abrir(const char *classe)
    {
        auto *tela = qobject_cast<Tela *>(telas::buscar(u(classe)));
        if (!tela) {
            ADD_FAILURE() << "sem a tela " << classe;
            return nullptr;
        }
        tela->exibir();
        tela->activateWindow();
        if (!QTest::qWaitForWindowActive(tela)) ADD_FAILURE() << "tela inativa " << classe;
        return tela;
    }

    CaixasCapturadas caixas;
    QTemporaryDir pasta;
    std::unique_ptr<Programa> programa;
};

template <typename T = QLineEdit>
T *controle(QWidget *tela, const char *nome)
{
    auto *w = tela->findChild<T *>(u(nome));
    if (!w) ADD_FAILURE() << "sem o controle " << nome;
    return w;
}

inline void clicar(QWidget *tela, const char *botao)
{
    auto *b = controle<QPushButton>(tela, botao);
    ASSERT_TRUE(b && b->isEnabled()) << botao;
    QTest::mouseClick(b, Qt::LeftButton);
}

inline void escrever(QWidget *tela, const char *nome, const char *texto)
{
    if (auto *e = controle(tela, nome)) e->setText(u(texto));
}

// Como o usuário: foca, seleciona o que havia e digita por cima.
inline void digitar(QWidget *tela, const char *nome, const char *texto)
{
    auto *e = controle(tela, nome);
    if (!e) return;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, u(texto));
}

