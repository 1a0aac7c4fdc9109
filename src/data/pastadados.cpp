#include "data/pastadados.h"

#include "data/registroalias.h"
#include "data/servidor.h"

#include <QDir>

namespace dados {

QString resolverPastaDados(QString *aviso)
{
    RegistroAlias registro;
    if (!registro.carregar()) return pastaPadrao();
    const auto alias = registro.buscar(aliasPrincipal());
    if (!alias) return pastaPadrao();
    // Com servidor só as tabelas ficam nele: cada estação guarda na pasta
    // padrão as configurações, os relatórios e as tabelas de rascunho.
    if (tipoAliasServidor(alias->tipo)) return pastaPadrao();
    const QString pasta = parametroAlias(alias->parametros, QStringLiteral("PATH"));
    if (!tipoAliasLocal(alias->tipo) || pasta.isEmpty()) {
        if (aviso)
            *aviso = QStringLiteral("O alias %1 (tipo %2) não aponta para uma pasta de dados local; "
                                    "usada a pasta %3.")
                         .arg(alias->nome, alias->tipo, pastaPadrao());
        return pastaPadrao();
    }
    return pasta;
}

}  // namespace dados
