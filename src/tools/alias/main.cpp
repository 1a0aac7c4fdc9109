// tarvelisco-alias [ALIAS [PASTA [DRIVER]]]
// Registra o alias do banco de dados. Não mostra nada e sempre termina com 0.
#include "tools/alias/montaralias.h"

#include "data/registroalias.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    try {
        registrarAlias(montarPedidoAlias(app.arguments().mid(1)), dados::arquivoRegistroAlias());
    } catch (...) {
    }
    return 0;
}
