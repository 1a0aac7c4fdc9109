#pragma once

#include <QString>
#include <optional>

namespace dados {
class Consulta;
}

// As consultas dos relatórios, montadas com parâmetros ligados: datas
// comparadas como datas, pelos índices de tbordem e tbentrdesp. Sem ordem
// pedida, a lista sai por data e número (estável).
namespace relatorios::consultas {

// Fechamento do caixa: forma de pagamento ("À VISTA"/"FATURADO") e período;
// codCli vazio = todos os clientes.
void caixa(dados::Consulta &q, const QString &codCli, const QString &pagamento, const QString &de, const QString &ate,
           bool porNumero);
// Ordens de um motoboy no período.
void ordensMotoboy(dados::Consulta &q, const QString &codMot, const QString &de, const QString &ate, bool porNumero);
// Despesas de um motoboy no período (por data e número, ou por despesa).
void despesasMotoboy(dados::Consulta &q, const QString &codMot, const QString &de, const QString &ate,
                     bool porDespesa = false);
// Ordens do período; pagamento vazio = todas as formas. ordem: lista de
// campos na frente de "Data;Comanda" ("CodCli", "Motoboy"...), vazia = data.
void ordensPeriodo(dados::Consulta &q, const QString &pagamento, const QString &de, const QString &ate,
                   const QString &ordem = QString());

// Duplicatas (tbdupfat) em aberto pelo vencimento, pagas pelo pagamento ou
// emitidas pela emissão, no período; sem codCli, de todos os clientes (com
// codCli vazio, de nenhum). Empates na data saem na ordem das parcelas gravadas.
enum class Duplicatas { Aberto, Pagas, Emitidas };
void duplicatas(dados::Consulta &q, Duplicatas tipo, const std::optional<QString> &codCli, const QString &de,
                const QString &ate);

}  // namespace relatorios::consultas
