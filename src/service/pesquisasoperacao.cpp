/*
 * Defines two search dialogs of the DialogoPesquisa family, one for customer receipts in tbrecibo
 * and one for courier expense entries in tbentrdesp. Each class passes a freshly built
 * pesquisa::Definicao to the base constructor. Receipts offer four search columns and show eight
 * result columns. Expense entries offer three search columns and show five result columns.
 */
#include "service/pesquisasoperacao.h"

namespace {

// UTF-8 decoding keeps captions such as "Nº Recibo" and "Inscr. Estadual" intact.
QString u(const char *s) { return QString::fromUtf8(s); }

pesquisa::Definicao recibos()
{
    return {u("TTarvelisco0022_1"), u("Pesquisa de Recibo dos Clientes"), u("tbrecibo"), u("TBRecibo"),
            {
                {u("Rbrecibo"), u("Nº Recibo"), u("RECIBO"), u("Digite o número do recibo ou sequência :")},
                {u("Rbcliente"), u("Cliente"), u("CLIENTE"), u("Digite o nome do cliente ou sequência :")},
                {u("Rbcnpj"), u("C.N.P.J."), u("CNPJ"), u("Digite o número do CNPJ ou sequência :")},
                {u("Rbinscest"), u("Inscr. Estadual"), u("INSCEST"),
                 u("Digite o número da inscrição estadual ou sequência :")},
            },
            {
                {u("RECIBO"), u("Nº Recibo")}, {u("CLIENTE"), u("Cliente")}, {u("CNPJ"), u("C.N.P.J.")},
                {u("INSCEST"), u("Inscr. Estadual")}, {u("VALOR"), u("Valor")}, {u("REFERENTE"), u("Referente")},
                {u("LOCAL"), u("Local")}, {u("DATA"), u("Data")},
            }};
}

// An entry is a set of tbentrdesp rows sharing one NUMDESP. A search by entry number therefore
// lists each expense line of that entry as its own row.
pesquisa::Definicao entradas()
{
    return {u("TTarvelisco0031_1"), u("Pesquisa de Entrada de Despesas do Motoboy"), u("tbentrdesp"), u("TBEntrDesp"),
            {
                {u("Rbentrada"), u("Nº Entrada"), u("NUMDESP"), u("Digite o número da entrada ou sequência :")},
                {u("Rbdespesa"), u("Despesa"), u("DESPESA"), u("Digite a descrição da despesa ou sequência :")},
                {u("Rbmotoboy"), u("Motoboy"), u("MOTOBOY"), u("Digite o nome do motoboy ou sequência :")},
            },
            {
                {u("NUMDESP"), u("Nº Entrada")}, {u("DESPESA"), u("Despesa")}, {u("MOTOBOY"), u("Motoboy")},
                {u("VALOR"), u("Valor")}, {u("DATA"), u("Data")},
            }};
}

}  // namespace

// Each instance gets its own copy of the receipt definition.
TTarvelisco0022_1::TTarvelisco0022_1(QWidget *parent) : DialogoPesquisa(recibos(), parent) {}
TTarvelisco0031_1::TTarvelisco0031_1(QWidget *parent) : DialogoPesquisa(entradas(), parent) {}
