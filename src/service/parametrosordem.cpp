/*
 * Reads and writes fields of the first record of tbsenha. Each call opens its own cursor. gravar
 * edits that record when one exists, or inserts a new one marked REF "1".
 */
#include "service/parametrosordem.h"

#include "common/acessodados.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "common/mensagens.h"

namespace parametros {

QString ler(const QString &campo)
{
    dados::Cursor p(acesso::banco(), QStringLiteral("tbsenha"));
    p.abrir();
    return p.temRegistro() ? p.texto(campo) : QString();
}

bool gravar(const QHash<QString, QString> &campos)
{
    dados::Cursor p(acesso::banco(), QStringLiteral("tbsenha"));
    p.abrir();
    if (p.temRegistro()) {
        // editar failing means another user is editing the record. A warning is shown, false is
        // returned and nothing is written.
        if (!p.editar()) {
            msg::aviso(QStringLiteral("Este registro está sendo alterado por outro usuário."));
            return false;
        }
    } else {
        p.inserir();
        p.definirTexto(QStringLiteral("REF"), QStringLiteral("1"));
    }
    // Fields are written in QHash iteration order, which is unspecified. The order does not
    // matter, because all of them are set before gravar.
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) p.definirTexto(it.key(), it.value());
    p.gravar();
    return true;
}

}  // namespace parametros
