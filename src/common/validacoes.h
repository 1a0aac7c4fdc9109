#pragma once

// Conferências puras dos campos (sem widgets): CNPJ, CPF, valores em dinheiro
// e datas. As telas usam estas funções através de campos.h; os testes e os
// motores de relatório podem chamá-las direto.

#include "mensagens.h"

#include <QDate>
#include <QList>
#include <QString>

namespace campos {

// Texto de uma data vazia na máscara de datas.
inline QString dataVazia() { return QStringLiteral("  /  /    "); }

// ---- CNPJ e CPF ----
// Aceitam o número com separadores nas posições certas (18 e 14 caracteres)
// ou só os dígitos (14 e 11); qualquer outra forma é inválida.
bool ValidarCnpj(const QString &texto);
bool ValidarCpf(const QString &texto);

// ---- Dinheiro ----
struct ResultadoValor {
    bool ok = false;
    QString texto;  // formatado "##0.00" quando ok; senão o texto original
    QString erro;   // mensagem de conversão quando !ok
};

// Vazio vira "0,00"; um texto que não é número devolve !ok com a mensagem
// de conversão (o campo fica como foi digitado).
ResultadoValor FormatarTextoValor(const QString &texto);

// Leitura e escrita pela regra única do dinheiro (dinheiro.h); *ok diz se
// o texto é um valor.
double TextoParaValor(const QString &texto, bool *ok = nullptr);

// Valor calculado escrito como "##0.00" ("0,50", "1234,00", "-2,35").
QString FormatarNumero(double valor);

// Mensagem de conversão de número que a aplicação mostra.
QString mensagemValorInvalido(const QString &texto);

// ---- Datas ----
// Leitura estrita de "dd/mm/aaaa": todos os dígitos no lugar e a data existe.
QDate TextoParaData(const QString &texto);

// Mensagem de data inválida que a aplicação mostra.
QString mensagemDataInvalida(const QString &texto);

struct ResultadoData {
    QList<msg::Mensagem> mensagens;  // na ordem em que aparecem
    bool focoDeVolta = false;        // o foco volta para o campo
    bool valida() const { return !focoDeVolta; }
};

// A conferência feita ao sair de um campo de data. nascimento liga a faixa
// de anos 1900 a 2100, que só vale para a data de nascimento do motoboy.
ResultadoData VerificarData(const QString &texto, bool nascimento = false);

// Textos das mensagens de data.
namespace textos {
inline QString dia31() { return QStringLiteral("Dia incorreto, pois neste mês não tem dia 31"); }
inline QString dia29a31() { return QStringLiteral("Dia incorreto, pois neste mês não tem dia 29, 30 ou 31"); }
inline QString dia30e31() { return QStringLiteral("Dia incorreto, pois neste mês não tem dia 30 ou 31"); }
inline QString diaIncorreto() { return QStringLiteral("Dia incorreto!"); }
inline QString mesIncorreto() { return QStringLiteral("Mês incorreto!"); }
inline QString anoIncorreto() { return QStringLiteral("Ano incorreto!"); }
}  // namespace textos

}  // namespace campos
