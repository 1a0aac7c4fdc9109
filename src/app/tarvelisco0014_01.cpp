/*
 * Chains two password screens that find each other by object name through telas::buscar. Once
 * Parametros Iniciais accepts the access password, it shows the change screen; that screen saves a
 * non-empty new password, then clears and hides both.
 */
#include "app/tarvelisco0014_01.h"

#include "common/telas.h"

#include <QLineEdit>

namespace {
const QString kAlteracao = QStringLiteral("TTarvelisco0014_011");
const QString kParametros = QStringLiteral("TTarvelisco0014_01");
}  // namespace

TTarvelisco0014_01::TTarvelisco0014_01(QWidget *parent)
    : TelaSenhaAcesso(kParametros, QStringLiteral("Parametros Iniciais"), parent)
{
}

bool TTarvelisco0014_01::semSenhaGuardada(const QString &digitada)
{
    senhaacesso::gravar(digitada);
    return true;
}

void TTarvelisco0014_01::senhaCorreta()
{
    // If the change screen is not registered, a correct password leads nowhere.
    if (auto *alt = telas::buscar<TelaSenha>(kAlteracao)) {
        alt->exibir();
        alt->Edsenha->setFocus();
    }
}

TTarvelisco0014_011::TTarvelisco0014_011(QWidget *parent)
    : TelaSenha(kAlteracao, QStringLiteral("Alteração da Senha de Acesso"), QStringLiteral("Nova Senha"), parent)
{
}

void TTarvelisco0014_011::fecharAmbas()
{
    Edsenha->clear();
    if (auto *p = telas::buscar<TelaSenha>(kParametros)) {
        p->Edsenha->clear();
        p->hide();
    }
    hide();
}

void TTarvelisco0014_011::confirmar()
{
    // An empty new password leaves the stored one unchanged, and both screens still close.
    if (!Edsenha->text().isEmpty()) senhaacesso::gravar(Edsenha->text());
    fecharAmbas();
}

void TTarvelisco0014_011::limpar()
{
    if (auto *p = telas::buscar<TelaSenha>(kParametros)) p->Edsenha->clear();
    Edsenha->clear();
    Edsenha->setFocus();
}

void TTarvelisco0014_011::retornar() { fecharAmbas(); }
