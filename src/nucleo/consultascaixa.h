#pragma once

#include <QString>

namespace dados {
class Consulta;
}

// Consultas do fluxo de caixa, com parâmetros ligados: datas comparadas
// como datas pelos índices de tblancamento, empates pelo número.
namespace caixa::consultas {

// Lançamentos pagos no período (DtPag de "de" a "ate"), receber e pagar juntos.
void consolidacao(dados::Consulta &q, const QString &de, const QString &ate);
// Contas de um Status ("RECEBER"/"PAGAR") com vencimento no período;
// codDesp vazio = todos os tipos de lançamento.
void contas(dados::Consulta &q, const QString &status, const QString &codDesp, const QString &de, const QString &ate);

}  // namespace caixa::consultas
