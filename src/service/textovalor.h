#pragma once

#include <QString>

// Conversões de texto usadas no preço da ordem de serviço. Valores andam com
// vírgula decimal e sem separador de milhar, como nas tabelas.
namespace servico {

// Lê um valor com vírgula decimal ("12", "0,5", ",5", "12,"). Texto vazio
// vale 0: as saídas dos campos já trocam vazio por "0,00".
// Texto que não é número devolve false e a mensagem de conversão em *erro.
bool LerValor(const QString &texto, double *valor, QString *erro);

// Máscara "##0.00": duas casas, arredondamento comercial (metade para longe
// do zero), ao menos um algarismo antes da vírgula.
QString FormatarMoeda(double valor);

// Texto decimal simples: até 15 algarismos significativos, sem zeros à
// direita e nunca em notação científica (a tabela não aceitaria "5E-5").
QString TextoDecimal(double valor);

// Duração em minutos como HHH:MM (horas com ao menos três algarismos).
QString TextoDuracao(int minutos);

// Hora "hh:mm" sem nenhum algarismo digitado ("", "  :", "  :  ").
bool HoraEmBranco(const QString &hora);

// Minutos do dia de um texto "hh:mm": caracteres 1-2 horas, 4-5 minutos,
// par em branco vale 0.
bool LerHora(const QString &hora, int *horas, int *minutos, QString *erro);

}  // namespace servico
