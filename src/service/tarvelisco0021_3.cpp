/*
 * Password dialog for the service order screen; leaving the password field with text runs the
 * check. A wrong password clears the field, releases the order's lock and counts a failure. A
 * right one runs the order screen's pending "Alterar" or "Excluir". Returning or clearing also
 * releases the lock.
 */
#include "service/tarvelisco0021_3.h"

#include "common/campos.h"
#include "common/mensagens.h"
#include "service/tarvelisco0021_0.h"
#include "common/telas.h"

#include <QLineEdit>


TTarvelisco0021_3::TTarvelisco0021_3(QWidget *parent)
    : TelaSenha(QStringLiteral("TTarvelisco0021_3"), QStringLiteral("Senha de Acesso"), QStringLiteral("Digite a Senha"),
                parent)
{
    setToolTip(QStringLiteral("Senha de acesso"));
    setCursor(Qt::PointingHandCursor);
    campos::aoSair(Edsenha, [this] {
        if (!Edsenha->text().isEmpty()) confirmar();
    });
}

// Looks the order screen up by name on each call; when it is not found, confirmar does nothing.
TTarvelisco0021_0 *TTarvelisco0021_3::ordem() const { return telas::buscar<TTarvelisco0021_0>(QStringLiteral("TTarvelisco0021_0")); }

void TTarvelisco0021_3::confirmar()
{
    TTarvelisco0021_0 *o = ordem();
    if (Edsenha->text().isEmpty() || !o) return;
    if (senhaacesso::conferir(Edsenha->text()) != senhaacesso::Resultado::Correta) {
        Edsenha->clear();
        campos::DevolverFoco(Edsenha);
        o->liberarTrava();
        m_falhas.registrarFalha();
        return;
    }
    // Any other pending value leaves the dialog open with the password typed.
    if (o->OperacaoPendente == QLatin1String("Alterar")) {
        Edsenha->clear();
        hide();
        o->senhaCertaAlterar();
    } else if (o->OperacaoPendente == QLatin1String("Excluir")) {
        // "Não": nada muda e o diálogo fica aberto com a senha digitada.
        if (!msg::confirmar(QStringLiteral("Deseja excluir esta ordem de serviço?"))) return;
        o->excluirOrdem();
        Edsenha->clear();
        hide();
    }
}

// Clearing is the same as returning.
void TTarvelisco0021_3::limpar() { retornar(); }

void TTarvelisco0021_3::retornar()
{
    Edsenha->clear();
    hide();
    if (TTarvelisco0021_0 *o = ordem()) o->liberarTrava();
}
