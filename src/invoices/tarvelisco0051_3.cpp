/*
 * Password dialog that guards invoice deletion. On a correct password it hands the deletion to the
 * emission screen found by name, and it closes only when that screen reports that a row was
 * deleted. On return it first clears the emission screen and then runs the base dialog's own
 * return.
 */
#include "invoices/tarvelisco0051_3.h"

#include "invoices/tarvelisco0051_0.h"
#include "common/telas.h"

#include <QLineEdit>

namespace {
// The screen is looked up again on every call and may be null, so both handlers check it before
// use.
TTarvelisco0051_0 *emissao() { return telas::buscar<TTarvelisco0051_0>(QStringLiteral("TTarvelisco0051_0")); }
}  // namespace

TTarvelisco0051_3::TTarvelisco0051_3(QWidget *parent)
    : TelaSenhaAcesso(QStringLiteral("TTarvelisco0051_3"), QStringLiteral("Senha de Acesso"), parent)
{
    setToolTip(QStringLiteral("Senha de acesso"));
    setCursor(Qt::PointingHandCursor);
    QFont f = Edsenha->font();
    f.setBold(true);
    f.setPixelSize(13);
    Edsenha->setFont(f);
    manterSenhaCorreta();
}

void TTarvelisco0051_3::senhaCorreta()
{
    TTarvelisco0051_0 *e = emissao();
    // "Não": nada muda, nem a senha digitada, e o diálogo fica aberto.
    if (!e || !e->excluirFatura()) return;
    Edsenha->clear();
    close();
}

void TTarvelisco0051_3::retornar()
{
    // The emission screen is cleared before the base return runs.
    if (TTarvelisco0051_0 *e = emissao()) e->Btn_LimparClick();
    TelaSenhaAcesso::retornar();
}
