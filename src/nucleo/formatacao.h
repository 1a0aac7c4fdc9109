#pragma once

#include <QString>

// Regras de formatação comuns aos três motores.
namespace saida {

// Completa com espaços até a largura; um valor igual ou maior fica inteiro.
QString esq(const QString &valor, int largura);
QString dir(const QString &valor, int largura);

// Valor em texto para número: aceita vírgula ou ponto decimal; vazio é zero.
// Texto que não é número lança dados::ErroDados com a mensagem de conversão.
double lerValor(const QString &texto);
// "##0.00": vírgula decimal, sem separador de milhar; vazio vira "0,00".
QString dinheiro(const QString &texto);
QString dinheiro(double valor);
// Arredonda a duas casas como o valor aparece impresso (somas de totais).
double centavos(double valor);

// Máscaras de exibição do relatório gráfico: "##0.00", "#,##0.00",
// "R$ #,##0.00", "##0". O texto antes do primeiro dígito da máscara é prefixo.
QString aplicarMascara(double valor, const QString &mascara);

// &, <, > e aspas viram entidades; só para valores de dados.
QString escaparHtml(const QString &texto);

// "dd/mm/aaaa" completa e existente.
bool dataValida(const QString &texto);

}  // namespace saida
