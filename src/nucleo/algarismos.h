#pragma once

#include <QString>

// Chaves feitas só de algarismos: códigos de cadastro, números de documento,
// partes de datas e de CNPJ/CPF.
namespace algarismos {

// Ao menos um caractere e todos de '0' a '9' (nada de brancos nem sinal).
bool somente(const QString &texto);

// Zeros à esquerda até a largura; um texto já maior fica inteiro.
QString comZeros(const QString &texto, int largura);

}  // namespace algarismos
