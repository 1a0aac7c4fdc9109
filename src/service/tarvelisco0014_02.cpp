/*
 * Pairs a password screen with the minimum-hours screen it opens. On the right password,
 * senhaCorreta finds the minimum-hours screen by its registered name, fills Edmin with MINIMOH
 * from tbsenha, shows the screen and focuses the field. Confirm writes MINIMOH back through
 * parametros::gravar. Confirm and Return both close the two screens together through fecharAmbas.
 */
#include "service/tarvelisco0014_02.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "service/parametrosordem.h"
#include "common/telas.h"

#include <QLineEdit>

namespace {
// The registered names telas::buscar uses to find each screen, so each screen can reach the other.
const QString kSenha = QStringLiteral("TTarvelisco0014_02");
const QString kMinimo = QStringLiteral("TTarvelisco0014_021");
}  // namespace

TTarvelisco0014_02::TTarvelisco0014_02(QWidget *parent)
    : TelaSenhaAcesso(kSenha, QStringLiteral("Senha de Acesso"), parent)
{
}

void TTarvelisco0014_02::senhaCorreta()
{
    // If the minimum-hours screen is not registered, a correct password has no visible effect.
    auto *min = telas::buscar<TTarvelisco0014_021>(kMinimo);
    if (!min) return;
    min->Edmin->setText(parametros::ler(QStringLiteral("MINIMOH")));
    min->exibir();
    min->Edmin->setFocus();
}

TTarvelisco0014_021::TTarvelisco0014_021(QWidget *parent)
    : Tela(kMinimo, QStringLiteral("Minímo de Horas"), parent)
{
    // The hours mask forces the field into the "99:99" shape, and Edmin->texto() is what gets
    // saved.
    Edmin = new CampoMascara(QStringLiteral("!99:99;1;_"), this);
    Edmin->setObjectName(QStringLiteral("Edmin"));
    Edmin->setMaximumWidth(70);
    const telapequena::Botoes b = telapequena::botoes(
        this, [this] { Btn_LimparClick(); }, [this] { Btn_ConfirmarClick(); }, [this] { Btn_RetornarClick(); });
    Btn_Limpar = b.limpar;
    Btn_Confirmar = b.confirmar;
    Btn_Retornar = b.retornar;
    telapequena::montar(this, QStringLiteral("Digite o Mínimo de Horas para a Ord. Serviço"), Edmin, b.fila);
    campos::EnterComoTab(Edmin);
}

void TTarvelisco0014_021::fecharAmbas()
{
    Edmin->clear();
    // Clearing the password field makes the next opening ask for the password again.
    if (auto *s = telas::buscar<TelaSenha>(kSenha)) {
        s->Edsenha->clear();
        s->hide();
    }
    hide();
}

void TTarvelisco0014_021::Btn_LimparClick()
{
    // Also clears the password field, although the password screen stays as it is.
    Edmin->clear();
    if (auto *s = telas::buscar<TelaSenha>(kSenha)) s->Edsenha->clear();
    Edmin->setFocus();
}

// A duração não é conferida: a máscara em branco gravada volta ao padrão 02:00.
void TTarvelisco0014_021::Btn_ConfirmarClick()
{
    // When another user holds the record, gravar has already warned. The screen stays open so the
    // user can retry.
    if (!parametros::gravar({{QStringLiteral("MINIMOH"), Edmin->texto()}})) return;
    fecharAmbas();
}

void TTarvelisco0014_021::Btn_RetornarClick() { fecharAmbas(); }
