#pragma once

#include "dinheiro.h"

#include <QString>

// Conversões de texto usadas no preço da ordem de serviço. Valores andam com
// vírgula decimal e sem separador de milhar, como nas tabelas.
namespace servico {

// Dinheiro pela regra única do programa (dinheiro.h); os nomes ficam para o
// cálculo da ordem.
inline bool LerValor(const QString &texto, double *valor, QString *erro) { return dinheiro::Ler(texto, valor, erro); }
inline QString FormatarMoeda(double valor) { return dinheiro::Formatar(valor); }
inline QString TextoDecimal(double valor) { return dinheiro::TextoDecimal(valor); }

// Duração em minutos como HHH:MM (horas com ao menos três algarismos).
QString TextoDuracao(int minutos);

// Hora "hh:mm" sem nenhum algarismo digitado ("", "  :", "  :  ").
bool HoraEmBranco(const QString &hora);

// Minutos do dia de um texto "hh:mm": caracteres 1-2 horas, 4-5 minutos,
// par em branco vale 0.
bool LerHora(const QString &hora, int *horas, int *minutos, QString *erro);

}  // namespace servico
