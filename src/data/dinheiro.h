#pragma once

#include <QString>

// A regra única de leitura e escrita de dinheiro do programa inteiro:
// campos das telas, tabelas, preço da ordem e relatórios leem e escrevem
// valores só por aqui, para que um mesmo texto valha o mesmo em toda parte.
//
// Leitura: brancos nas pontas, sinal "-" opcional, algarismos com no máximo
// uma vírgula decimal ("12", "0,5", ",5", "12,"). Nada de ponto, separador de
// milhar, expoente ou outros caracteres: "1.234" e "1e3" são recusados.
// Vazio vale 0. Mais de 15 algarismos inteiros ou de 20 decimais (além do que
// qualquer tela deixa digitar) também são recusados: um valor assim só chega
// por importação ou por outro programa e não é dinheiro.
namespace dinheiro {

constexpr int kMaxInteiros = 15;
constexpr int kMaxDecimais = 20;

// true e o número em *valor; false e a mensagem de conversão em *erro.
bool Ler(const QString &texto, double *valor, QString *erro = nullptr);

// "'texto' não é um valor válido."
QString mensagemInvalido(const QString &texto);

// Máscara "##0.00": duas casas, sem separador de milhar, ao menos um
// algarismo antes da vírgula; meio centavo arredonda para longe do zero,
// depois de tirar o ruído binário (15 algarismos significativos).
QString Formatar(double valor);

// Texto decimal simples: até 15 algarismos significativos, sem zeros à
// direita e nunca em notação científica (a tabela não aceitaria "5E-5").
QString TextoDecimal(double valor);

// Já na forma que Formatar escreve ("0,50", "1234,50", "-3,00"): o texto pode
// sair como está, sem a volta por número. Zero à esquerda ("00,10") e o zero
// negativo ("-0,00", que Formatar escreve "0,00") não estão nessa forma.
bool JaFormatado(const QString &texto);

// Texto de valor reescrito na forma de Formatar: o já formatado volta como
// está e o vazio vira "0,00". O que não é valor volta intocado, com false em
// *ok e a mensagem de conversão em *erro.
QString Reformatar(const QString &texto, bool *ok = nullptr, QString *erro = nullptr);

}  // namespace dinheiro
