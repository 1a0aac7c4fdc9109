#pragma once

// Conferências puras dos campos: CNPJ, CPF e datas (o dinheiro tem a sua
// regra em dinheiro.h). As telas usam estas funções através de campos.h; os
// testes e os motores de relatório podem chamá-las direto.

#include <QDate>
#include <QString>

namespace campos {

// Texto de uma data vazia na máscara de datas.
inline QString dataVazia() { return QStringLiteral("  /  /    "); }

// ---- CNPJ e CPF ----
// Aceitam o número com separadores nas posições certas (18 e 14 caracteres)
// ou só os dígitos (14 e 11); qualquer outra forma é inválida.
bool ValidarCnpj(const QString &texto);
bool ValidarCpf(const QString &texto);

// ---- Datas ----
// Leitura estrita de "dd/mm/aaaa": todos os dígitos no lugar e a data existe.
QDate TextoParaData(const QString &texto);

// Mensagem de data inválida que a aplicação mostra.
QString mensagemDataInvalida(const QString &texto);

}  // namespace campos
