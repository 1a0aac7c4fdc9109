/*
 * Builds the pesquisa::Definicao for searching service orders in tbordem and passes it to
 * DialogoPesquisa. The definition holds a name, a title, the table and a second table name. It has
 * six search options, each tied to the column it searches (COMANDA, CLIENTE, SOLICITANTE, MOTOBOY,
 * VEICULO, PLACA). It also lists thirteen result columns with their headers.
 */
#include "service/pesquisaordem.h"

namespace {

// Decodes each literal as UTF-8 so accented captions such as "Veículo" and "Nº" come through
// intact.
QString u(const char *s) { return QString::fromUtf8(s); }

pesquisa::Definicao ordens()
{
    return {u("TTarvelisco0021_1"), u("Pesquisa de Ordens de Serviços"), u("tbordem"), u("TBOrdem"),
            {
                {u("Rbcomanda"), u("Nº da Ord. Serviço"), u("COMANDA"), u("Digite o número da comanda ou sequência :")},
                {u("Rbcliente"), u("Cliente"), u("CLIENTE"), u("Digite o nome do cliente ou sequência :")},
                {u("Rbsolicitante"), u("Solicitante"), u("SOLICITANTE"), u("Digite o nome do solicitante ou sequência :")},
                {u("Rbmotoboy"), u("Motorista"), u("MOTOBOY"), u("Digite o nome do motorista ou sequência :")},
                {u("Rbveiculo"), u("Desc. Veículo"), u("VEICULO"), u("Digite a descrição do veículo ou sequência :")},
                {u("Rbplaca"), u("Placa"), u("PLACA"), u("Digite o número da placa ou sequência :")},
            },
            {
                {u("COMANDA"), u("Nº O.S.")}, {u("CLIENTE"), u("Cliente")}, {u("SOLICITANTE"), u("Solicitante")},
                {u("HORA1"), u("Hora Saída")}, {u("HORA2"), u("Hora Inicial")}, {u("HORA3"), u("Hora Final")},
                {u("HORA4"), u("Total Horas")}, {u("TOTVAL"), u("Valor")}, {u("MOTOBOY"), u("Motorista")},
                {u("VEICULO"), u("Veículo")}, {u("PLACA"), u("Placa")}, {u("PAGAMENTO"), u("Pagamento")},
                {u("DATA"), u("Data")},
            }};
}

}  // namespace

// The definition is built again for every instance. Two dialogs therefore never share one
// Definicao object.
TTarvelisco0021_1::TTarvelisco0021_1(QWidget *parent) : DialogoPesquisa(ordens(), parent) {}
