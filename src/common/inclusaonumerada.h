#pragma once

#include <QString>
#include <functional>

// Documento novo numerado como "maior + 1" (ordem, recibo, entrada de
// despesas) com várias estações no mesmo banco: duas que apertam "&Novo" ao
// mesmo tempo veem o mesmo número, e a segunda a gravar não pode regravar nem
// se juntar ao documento da primeira.
namespace operacao {

// Grava o documento com 'numero' numa transação só: 'gravar(numero)' inclui
// todas as linhas dele. Se outra estação já gravou esse número (linha com ele
// na tabela ou chave duplicada), tudo é desfeito; com 'renumerar' (o número é
// o que o "&Novo" propôs) é refeito com o próximo número livre, senão (número
// digitado) nada é gravado e volta "". Devolve o número gravado. Recusa do
// banco, ou número livre nenhum, lança dados::ErroDados sem nada gravado.
QString incluirNumerado(const QString &tabela, const QString &campo, const QString &numero, bool renumerar,
                        const std::function<void(const QString &)> &gravar);

// Conta ao usuário que o documento foi gravado com outro número que o da
// tela; nada quando são iguais. 'gravadoComo' completa a frase:
// "esta ordem foi gravada".
void avisarNumeroTrocado(const QString &pedido, const QString &gravado, const QString &gravadoComo);

}  // namespace operacao
