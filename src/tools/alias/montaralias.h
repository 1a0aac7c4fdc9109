#pragma once

#include <QString>
#include <QStringList>

// O que a ferramenta de alias vai registrar, montado dos argumentos.
struct PedidoAlias {
    QString nome;
    bool excluirAntes = false;
    QString tipo;
    QString parametros;
};

// argumentos: sem o nome do programa; os que passam do terceiro são ignorados.
PedidoAlias montarPedidoAlias(const QStringList &argumentos);

// Aplica o pedido ao registro de aliases. Erros são engolidos, como manda a
// ferramenta: um alias que já existe (sem "-") fica como estava.
void registrarAlias(const PedidoAlias &pedido, const QString &arquivoRegistro);
