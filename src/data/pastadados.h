#pragma once

#include "data/registroalias.h"

#include <QString>

namespace dados {

// Nome do alias pelo qual o programa acha a pasta de dados.
inline QString aliasPrincipal() { return QStringLiteral("TarveliscoXP"); }

// Pasta do alias TarveliscoXP no registro; a padrão quando não há alias.
// Um alias que não aponta para uma pasta local deixa a explicação em *aviso.
QString resolverPastaDados(QString *aviso = nullptr);

}  // namespace dados
