#pragma once

#include <QString>

// Gravação das linhas da entrada de despesas do motoboy em tbentrdesp, fora
// da tela. A entrada não tem registro próprio: é o conjunto das linhas com o
// mesmo número.
namespace despesas {

struct LinhaDespesa {
    QString numero, codmot, motoboy, coddesp, despesa, valor, data;
};

// Grava a linha e devolve o número da entrada em que ela ficou. 'abreEntrada':
// é a primeira linha de uma entrada que o "&Novo" numerou; se outra estação já
// gravou linhas com esse número, a entrada vai com o próximo livre e nunca se
// junta à dela. Recusa do banco lança dados::ErroDados (nada gravado).
QString incluirLinha(const LinhaDespesa &l, bool abreEntrada);

}  // namespace despesas
