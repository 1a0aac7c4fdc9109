/*
 * Looks up a code typed into a field. registroExato opens a cursor on the table and places it on
 * the exact key. buscarCodigo normalizes the field's text, looks the code up, and checks the
 * refusal rules before it hands back the cursor.
 */
#include "common/codigocadastro.h"

#include "nucleo/algarismos.h"
#include "common/campos.h"
#include "common/acessodados.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "common/mensagens.h"
#include "common/pesquisarotas.h"

#include <QLineEdit>

namespace operacao {

dados::BancoDados &banco() { return acesso::banco(); }

std::unique_ptr<dados::Cursor> registroExato(const QString &tabela, const QString &valorChave)
{
    // An empty key returns nullptr without opening the table.
    if (valorChave.isEmpty()) return nullptr;
    auto c = std::make_unique<dados::Cursor>(banco(), tabela);
    c->abrir();
    if (!c->localizarChave({valorChave})) return nullptr;
    return c;
}

std::unique_ptr<dados::Cursor> buscarCodigo(QLineEdit *campo, const RegraCodigo &regra)
{
    if (campo->text().isEmpty()) return nullptr;
    QString codigo = campo->text();
    std::unique_ptr<dados::Cursor> c;
    if (regra.digitos > 0) {
        // The padded code is written back to the field, so the screen shows the key that was
        // searched: with digitos 6, "42" becomes "000042".
        codigo = algarismos::comZeros(codigo, regra.digitos);
        campo->setText(codigo);
        c = registroExato(regra.tabela, codigo);
    } else {
        // A chave é número: letras não vão à tabela.
        codigo = codigo.trimmed();
        if (algarismos::somente(codigo)) c = registroExato(regra.tabela, codigo);
    }
    // Só clientes e motociclistas têm situação; a tabela de recusas diz quem recusa.
    const QString bloqueado = pesquisa::recusaBloqueadoDigitado(regra.dialogo, regra.chave);
    QString recusa;
    // Refusals are checked in order: first a missing record, then a BLOQUEADO status (only when
    // the search's refusal table gives a message), then the screen's own rule. An empty refusal
    // accepts the code.
    if (!c) recusa = regra.inexistente;
    else if (!bloqueado.isEmpty() && c->texto(QStringLiteral("SITUACAO")).trimmed() == QLatin1String("BLOQUEADO"))
        recusa = bloqueado;
    else if (regra.recusaPropria)
        recusa = regra.recusaPropria(*c);
    if (recusa.isEmpty()) return c;
    // On refusal the code and the linked fields are cleared and focus goes back to the field,
    // which stops the later exit steps.
    msg::duvida(recusa);
    campo->clear();
    for (QLineEdit *e : regra.limparNaRecusa) e->clear();
    campos::DevolverFoco(campo);
    return nullptr;
}

}  // namespace operacao
