/*
 * Builds the pesquisa::Definicao for three cash-flow search dialogs, and each constructor hands
 * its own to DialogoPesquisa. Each definition lists the search options as (object name, label,
 * field, prompt) and the grid columns as (field, header). Receivables and payables share one
 * builder, lancamentos, which fixes a Status value so each dialog lists only its own kind of
 * entry.
 */
#include "cashflow/pesquisascaixa.h"

using pesquisa::Definicao;

namespace {

// Labels and prompts carry accents, so every literal is decoded as UTF-8.
QString u(const char *s) { return QString::fromUtf8(s); }

Definicao tiposLancamento()
{
    // Launch types are searched by description or code, and the grid shows code, description and
    // date.
    Definicao d{u("TTarvelisco0061_1"), u("Pesquisar Cadastro de Lançamentos"), u("tbcadlanc"), u("TBCadLanc"),
                {
                    {u("Rbdesc"), u("Descrição"), u("Descricao"), u("Digite a descrição do lançamento ou sequência :")},
                    {u("Rbcod"), u("Código"), u("Codigo"), u("Digite o código do lançamento ou sequência :")},
                },
                {{u("Codigo"), u("Código")}, {u("Descricao"), u("Descrição")}, {u("Data"), u("Data")}}};
    d.nomeBusca = u("Eddesc");
    d.maiusculas = false;
    return d;
}

// Receber e pagar diferem no status listado, no número da entrada e na
// coluna de valor.
Definicao lancamentos(const char *classe, const char *titulo, const char *status, const char *numero,
                      const char *promptNumero, const char *valor)
{
    // The middle option searches by NumLanc, with a label and prompt that differ between receiving
    // and paying.
    Definicao d{u(classe), u(titulo), u("tblancamento"), u("TBLancamento"),
                {
                    {u("Rbdesc"), u("Descrição"), u("DescDesp"), u("Digite a descrição do lançamento ou sequência :")},
                    {u("Rbnum"), u(numero), u("NumLanc"), u(promptNumero)},
                    {u("Rbcod"), u("Código"), u("CodDesp"), u("Digite o código do lançamento ou sequência :")},
                },
                {{u("Status"), u("Status")},
                 {u("NumLanc"), u("Nº do Lanc.")},
                 {u("CodDesp"), u("Código")},
                 {u("DescDesp"), u("Descrição")},
                 {u(valor), u("Valor")},
                 {u("DtVenc"), u("Data da venc.")},
                 {u("DtPag"), u("Data de pag.")}}};
    d.nomeBusca = u("Eddesc");
    d.maiusculas = false;
    // The Status field is paired with the text given by the constructor, RECEBER or PAGAR, which
    // is how the two dialogs differ in the status they list.
    d.somenteCampo = u("Status");
    d.somenteTexto = u(status);
    return d;
}

}  // namespace

TTarvelisco0061_1::TTarvelisco0061_1(QWidget *parent) : DialogoPesquisa(tiposLancamento(), parent) {}

// For receivables, the value column is the Entrada field.
TTarvelisco0062_1::TTarvelisco0062_1(QWidget *parent)
    : DialogoPesquisa(lancamentos("TTarvelisco0062_1", "Pesquisa de Contas à Receber", "RECEBER", "Nº da Entrada",
                                  "Digite o número da entrada ou sequência :", "Entrada"),
                      parent)
{
}

// For payables, the value column is the Saida field.
TTarvelisco0063_1::TTarvelisco0063_1(QWidget *parent)
    : DialogoPesquisa(lancamentos("TTarvelisco0063_1", "Pesquisar Contas à Pagar", "PAGAR", "Nº da Saída",
                                  "Digite o número da saída ou sequência :", "Saida"),
                      parent)
{
}
