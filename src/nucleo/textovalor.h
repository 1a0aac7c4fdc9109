#pragma once

#include <QString>

// Conversões de texto de horas usadas no preço da ordem de serviço; os
// valores em dinheiro passam por dinheiro.h.
namespace servico {

// Duração em minutos como HHH:MM (horas com ao menos três algarismos).
QString TextoDuracao(int minutos);

// Hora "hh:mm" sem nenhum algarismo digitado ("", "  :", "  :  ").
bool HoraEmBranco(const QString &hora);

// Minutos do dia de um texto "hh:mm": caracteres 1-2 horas, 4-5 minutos,
// par em branco vale 0.
bool LerHora(const QString &hora, int *horas, int *minutos, QString *erro);

}  // namespace servico
