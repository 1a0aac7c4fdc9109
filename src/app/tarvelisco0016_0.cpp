/*
 * Lets the logged-in user change their password. ativar writes the session user into the locked
 * name field and clears the three password fields. Btn_ConfirmarClick checks, in this order, that
 * a new password was typed, that the current one matches and that the confirmation equals the new
 * one, then asks usuarios::trocarSenha to save it. A wrong current password goes to
 * m_falhas.registrarFalha along with its message.
 */
#include "app/tarvelisco0016_0.h"

#include "common/acessodados.h"
#include "common/campos.h"
#include "common/leiaute.h"
#include "common/mensagens.h"
#include "common/sessao.h"
#include "common/telasenhaacesso.h"
#include "nucleo/usuarios.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TTarvelisco0016_0::TTarvelisco0016_0(QWidget *parent)
    : Tela(QStringLiteral("TTarvelisco0016_0"), QStringLiteral("Trocar Senha"), parent)
{
    const telapequena::Botoes b = telapequena::botoes(
        this, [this] { Btn_LimparClick(); }, [this] { Btn_ConfirmarClick(); }, [this] { Btn_RetornarClick(); });
    Btn_Confirmar = b.confirmar;
    Btn_Limpar = b.limpar;
    Btn_Retornar = b.retornar;
    Btn_Confirmar->setToolTip(QStringLiteral("Gravar a nova senha"));
    // A barra desta tela vai em cima, com Confirmar primeiro.
    QHBoxLayout *barra = b.fila;
    // Confirmar moves to the front, and the stretch added after all the buttons pushes the row to
    // the left.
    barra->removeWidget(Btn_Confirmar);
    barra->insertWidget(0, Btn_Confirmar);
    barra->addStretch(1);

    Ed_Usuario = new QLineEdit(this);
    Ed_Usuario->setObjectName(QStringLiteral("Ed_Usuario"));
    Ed_Usuario->setEnabled(false);
    QFont negrito = Ed_Usuario->font();
    negrito.setBold(true);
    Ed_Usuario->setFont(negrito);
    leiaute::largura(Ed_Usuario, 30);
    Edatual = telapequena::campoSenha(this, QStringLiteral("Edatual"));
    Ednova = telapequena::campoSenha(this, QStringLiteral("Ednova"));
    Edconfirma = telapequena::campoSenha(this, QStringLiteral("Edconfirma"));
    for (QLineEdit *e : {Edatual, Ednova, Edconfirma}) leiaute::largura(e, 12);

    auto *g = leiaute::grade();
    leiaute::linha(g, 0, {{QStringLiteral("Usuário :"), Ed_Usuario}});
    leiaute::linha(g, 1, {{QStringLiteral("Senha atual :"), Edatual}});
    leiaute::linha(g, 2, {{QStringLiteral("Nova senha :"), Ednova}});
    leiaute::linha(g, 3, {{QStringLiteral("Confirme a nova senha :"), Edconfirma}});
    auto *l = new QVBoxLayout(this);
    l->addLayout(barra);
    l->addLayout(g);
    // SetFixedSize keeps the window at the size its layout asks for.
    l->setSizeConstraint(QLayout::SetFixedSize);

    // Enter anda de campo em campo; no último confirma.
    campos::EnterComoTab(Edatual);
    campos::EnterComoTab(Ednova);
    connect(Edconfirma, &QLineEdit::returnPressed, this, [this] { msg::protegido([this] { Btn_ConfirmarClick(); }); });
}

void TTarvelisco0016_0::ativar()
{
    Ed_Usuario->setText(sessao::usuario());
    limpar();
}

void TTarvelisco0016_0::limpar()
{
    for (QLineEdit *e : {Edatual, Ednova, Edconfirma}) e->clear();
    Edatual->setFocus();
}

void TTarvelisco0016_0::Btn_ConfirmarClick()
{
    // Checked before the current password, so an empty new password never counts as a failed
    // attempt.
    if (Ednova->text().isEmpty()) {
        msg::aviso(QStringLiteral("Digite a nova senha!"));
        Ednova->setFocus();
        return;
    }
    dados::BancoDados &banco = acesso::banco();
    const QString usuario = Ed_Usuario->text();
    auto atualErrada = [this] {
        // All three fields are cleared and focus returns to the current password before the
        // failure is registered.
        limpar();
        m_falhas.registrarFalha(QStringLiteral("Senha atual está incorreta!"));
    };
    // A atual vem antes da confirmação: errar as duas conta a tentativa.
    if (!usuarios::senhaConfere(banco, usuario, Edatual->text())) {
        atualErrada();
        return;
    }
    // A mismatch clears only the new and confirmation fields; the current password stays typed.
    if (Edconfirma->text() != Ednova->text()) {
        msg::aviso(QStringLiteral("A confirmação não confere com a nova senha!"));
        Ednova->clear();
        Edconfirma->clear();
        Ednova->setFocus();
        return;
    }
    // trocarSenha checks the current password again, so a change made elsewhere since the check
    // above ends as SenhaIncorreta and also counts as a failure.
    switch (usuarios::trocarSenha(banco, usuario, Edatual->text(), Ednova->text())) {
    case usuarios::Resultado::Feito:
        msg::informacao(QStringLiteral("Senha alterada com sucesso."));
        Btn_RetornarClick();
        break;
    case usuarios::Resultado::SenhaIncorreta:  // trocada por outra estação agora há pouco
        atualErrada();
        break;
    case usuarios::Resultado::EmUso:
        msg::aviso(QStringLiteral("Este registro está sendo alterado por outro usuário."));
        break;
    // Any other result is reported as a nonexistent user.
    default:
        msg::aviso(QStringLiteral("Nome do usuário inexistente!"));
        break;
    }
}

void TTarvelisco0016_0::Btn_LimparClick() { limpar(); }

void TTarvelisco0016_0::Btn_RetornarClick()
{
    // The fields are cleared before hiding, so no typed password remains in the hidden screen.
    for (QLineEdit *e : {Edatual, Ednova, Edconfirma}) e->clear();
    hide();
}
