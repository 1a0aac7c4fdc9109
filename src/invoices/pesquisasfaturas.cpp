/*
 * Builds the column list shared by the parcel grids and the invoice search dialog that uses it.
 * The dialog class only passes its definition to DialogoPesquisa.
 */
#include "invoices/pesquisasfaturas.h"

namespace {
QString u(const char *s) { return QString::fromUtf8(s); }
}  // namespace

namespace faturas {

// Colunas comuns à pesquisa e à consulta de duplicatas.
QVector<pesquisa::Coluna> colunasDuplicatas()
{
    // Each pair is a table column and its grid heading, in the order the grids show them.
    return {
        {u("DUPLICATA"), u("Número")},      {u("CLIENTE"), u("CLIENTE")},       {u("VALOR"), u("VALOR")},
        {u("DTEMISSAO"), u("Data Emissão")}, {u("DTVENC"), u("Vencimento")},    {u("DtPag"), u("Pagamento")},
        {u("PARCELA"), u("PARCELA")},        {u("STATUS"), u("STATUS")},
    };
}

}  // namespace faturas

namespace {

pesquisa::Definicao definicaoTela()
{
    // Searches tbdupfat with two options, by client name (CLIENTE) or by invoice number
    // (DUPLICATA), each with its own prompt.
    return {u("TTarvelisco0051_1"), u("Pesquisa de Duplicatas/Faturas Emitidas"), u("tbdupfat"), u("TBDupFat"),
            {
                {u("Rbrazsoc"), u("Cliente"), u("CLIENTE"), u("Digite a razão social do cliente ou sequência :")},
                {u("Rbcod"), u("Nº Duplicata/Fatura"), u("DUPLICATA"),
                 u("Digite o número da duplicata/fatura ou sequência :")},
            },
            faturas::colunasDuplicatas()};
}

}  // namespace

// All behaviour comes from DialogoPesquisa; this class only supplies the definition.
TTarvelisco0051_1::TTarvelisco0051_1(QWidget *parent) : DialogoPesquisa(definicaoTela(), parent) {}
