#pragma once

#include <QByteArray>
#include <QString>

// Cobrança PIX estática: a chave da empresa e o texto "copia e cola" (BR
// Code) que os recibos e as ordens de serviço levam quando há chave.
namespace pix {

enum class TipoChave { Nenhuma, Invalida, Cpf, Cnpj, Telefone, Email, Aleatoria };

struct Chave {
    TipoChave tipo = TipoChave::Nenhuma;
    QString valor;  // na forma do diretório de chaves; vazio sem chave válida
};

// A chave como digitada na tela da empresa. Vazia (ou só brancos): Nenhuma.
// CPF e CNPJ com ou sem separadores e com os dígitos verificadores do
// cadastro de clientes (valor só com os algarismos); telefone "+55" e 10 ou
// 11 algarismos, admitindo brancos, hífens e parênteses entre eles (valor
// "+55..." sem eles); e-mail e chave aleatória (UUID) em minúsculas, como o
// diretório as guarda. Qualquer outra coisa: Invalida.
Chave lerChave(const QString &texto);

inline QString mensagemChaveInvalida() { return QStringLiteral("Chave PIX inválida."); }

// CRC-16/CCITT-FALSE (polinômio 0x1021, início 0xFFFF), quatro algarismos
// hexadecimais maiúsculos.
QString crc16(const QByteArray &dados);

// Sem acentos e só com ASCII imprimível ("São João" -> "Sao Joao"), sem
// brancos nas pontas, no máximo 'maximo' caracteres.
QString semAcentos(const QString &texto, int maximo);

struct Cobranca {
    QString chave;          // Chave::valor
    QString nome;           // recebedor (cortado em 25, sem acentos)
    QString cidade;         // cortada em 15, sem acentos
    qint64 centavos = 0;    // zero ou menos: sem o campo do valor
    QString identificador;  // número do documento; só letras e algarismos, até 25
};

// O BR Code: 00 formato, 26 conta (GUI e chave), 52 categoria, 53 moeda,
// 54 valor, 58 país, 59 nome, 60 cidade, 62 identificador e 63 CRC. Vazio
// quando falta a chave, o nome ou a cidade (campos obrigatórios).
QString brCode(const Cobranca &c);

}  // namespace pix
