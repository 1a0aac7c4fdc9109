#pragma once

#include <QString>

// Próximo número de chave: códigos de cadastro de 6 algarismos ("000001")
// e números de documento de 10 ("0000000001"), sempre o maior gravado mais
// um com zeros à esquerda. Uma função só para cadastros e operações.
namespace numeracao {

constexpr int kDigitosCodigo = 6;
constexpr int kDigitosDocumento = 10;

struct Proximo {
    QString numero;  // vazio quando não há próximo
    QString erro;    // por quê, pronto para mostrar
    bool ok() const { return !numero.isEmpty(); }
};

// ultimo: a maior chave gravada (vazia ou só brancos sem registro). Recusa,
// com a mensagem, uma chave que não é só algarismos (não inventa um número
// que pode colidir com outro) e o fim da faixa ("999999" com 6 algarismos):
// o número nunca é cortado para caber.
Proximo proximoNumero(const QString &ultimo, int digitos);

}  // namespace numeracao
