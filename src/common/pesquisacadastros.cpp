/*
 * Supplies the three cadastre search dialogs: each subclass constructor passes a Definicao built
 * here to DialogoPesquisa, which builds and runs everything else (cursor, grid, radio buttons,
 * buttons). The braces fill Definicao in declaration order: classe, titulo, tabela, componente,
 * opcoes, colunas. The fields left out keep their defaults, so every dialog here searches through
 * Ed_Desc, forces upper case and shows the whole table. The first option is the one chosen on
 * activation. The column whose field matches that option's index name, compared
 * case-insensitively, becomes the descriptive column that takes the grid's leftover width.
 */
#include "common/pesquisacadastros.h"

using pesquisa::Definicao;

namespace {

// Decodes each literal as UTF-8 so accented captions and prompts such as "Razão Social" reach the
// screen unchanged.
QString u(const char *s) { return QString::fromUtf8(s); }

// Ten options, and the radio grid puts at most five per row, so they form two rows of five.
// RAZAOSOCIAL leads the options and is column 1, so that column stretches. Text fields with a
// declared width size by that width; any other field sizes by 10 characters.
Definicao clientes()
{
    return {u("TTarvelisco0011_1"), u("Pesquisa de Clientes"), u("tbclientes"), u("TBClientes"),
            {
                {u("Rbrazsoc"), u("Razão Social"), u("RAZAOSOCIAL"), u("Digite a razão social do cliente ou sequência :")},
                {u("Rbcod"), u("Código"), u("CODCLI"), u("Digite o código do cliente ou sequência :")},
                {u("Rbcnpj"), u("C.N.P.J. / C.P.F."), u("CNPJ"), u("Digite o número do CNPJ do cliente ou sequência :")},
                {u("Rbinscrest"), u("Insc. Est. / R.G."), u("INSCREST"),
                 u("Digite o número da inscrição estadual ou R.G. do cliente ou sequência :")},
                {u("Rbcontac"), u("Conta Corrente"), u("CONTAC"), u("Digite o número da conta corrente do cliente ou sequência :")},
                {u("Rbnomefan"), u("Nome Fantasia"), u("NOMEFAN"), u("Digite o nome fantasia do cliente ou sequência :")},
                {u("Rbend1"), u("Endereço Administrativo"), u("ENDERECO1"),
                 u("Digite o endereço administrativo do cliente ou sequência :")},
                {u("Rbend2"), u("Endereço Faturamento"), u("ENDERECO2"),
                 u("Digite o endereço de faturamento do cliente ou sequência :")},
                {u("Rbfone1"), u("Telefone Administrativo"), u("TELEFONE1_1"),
                 u("Digite o número do telefone administrativo do cliente ou sequência :")},
                {u("Rbfone2"), u("Telefone Faturamento"), u("TELEFONE2_1"),
                 u("Digite o número do telefone de faturamento do cliente ou sequência :")},
            },
            {
                {u("CODCLI"), u("Código")}, {u("RAZAOSOCIAL"), u("Razão Social")}, {u("CNPJ"), u("C.N.P.J. / C.P.F.")},
                {u("INSCREST"), u("Insc. Est. / R.G.")}, {u("NOMEFAN"), u("Nome Fantasia")},
                {u("ENDERECO1"), u("Endereço Administrativo")}, {u("CEP1"), u("CEP")}, {u("CIDADE1"), u("Cidade")},
                {u("UF1"), u("UF")}, {u("ENDERECO2"), u("Endereço Faturamento")}, {u("CEP2"), u("CEP")},
                {u("CIDADE2"), u("Cidade")}, {u("UF2"), u("UF")}, {u("TELEFONE1_1"), u("Telefone")},
                {u("TIPOTEL1_1"), u("Tipo")}, {u("CONTATO1"), u("Contato")}, {u("BANCO"), u("Banco")},
                {u("AGENCIA"), u("Agência")}, {u("CONTAC"), u("Conta Corrente")}, {u("SITUACAO"), u("Situação")},
                {u("DATA"), u("Data")},
            }};
}

// Nine options lay out as a row of five and a row of four. NOME, the first option's index, is the
// stretched column.
Definicao motociclistas()
{
    return {u("TTarvelisco0012_1"), u("Pesquisa de Motociclista"), u("tbmotociclista"), u("TBMotociclista"),
            {
                {u("Rbnome"), u("Nome"), u("NOME"), u("Digite o nome do motociclista ou sequência :")},
                {u("Rbcod"), u("Código"), u("COD"), u("Digite o código do motociclista ou sequência :")},
                {u("Rbcpf"), u("C.P.F."), u("CPF"), u("Digite o número do CPF do motociclista ou sequência :")},
                {u("Rbrg"), u("R.G."), u("RG"), u("Digite o número do RG do motociclista ou sequência :")},
                {u("Rbcat"), u("Categoria C.N.H."), u("CATEGORIA"), u("Digite a categoria do motociclista ou sequência :")},
                {u("Rbcnh"), u("C.N.H."), u("CNH"), u("Digite o número do CNH do motociclista ou sequência :")},
                {u("Rbend"), u("Endereço"), u("ENDERECO"), u("Digite o endereço do motociclista ou sequência :")},
                {u("Rbfone1"), u("1º Telefone"), u("TELEFONE1"), u("Digite o número do primeiro telefone ou sequência :")},
                {u("Rbfone2"), u("2º Telefone "), u("TELEFONE2"), u("Digite o número do segundo telefone ou sequência :")},
            },
            {
                {u("COD"), u("Código")}, {u("NOME"), u("Nome")}, {u("CPF"), u("C.P.F.")}, {u("RG"), u("R.G.")},
                {u("CNH"), u("C.N.H.")}, {u("CATEGORIA"), u("Categoria")}, {u("ENDERECO"), u("Endereço")},
                {u("TELEFONE1"), u("1º Telefone")}, {u("TELEFONE2"), u("2º Telefone")},
                {u("OBSERVACAO"), u("Observações")}, {u("SITUACAO"), u("Situação")}, {u("VALOR"), u("Valor por Hora")},
                {u("SALARIO"), u("Salário")}, {u("DATA"), u("Data")},
            }};
}

// With two options the radio grid uses min(5, max(1, 2)) = 2 columns, a single row. DESPESA is the
// descriptive column.
Definicao despesas()
{
    return {u("TTarvelisco0013_1"), u("Pesquisa de Despesas"), u("tbdespesa"), u("TBDespesa"),
            {
                {u("Rbdesp"), u("Despesa"), u("DESPESA"), u("Digite descrição da despesa ou sequência :")},
                {u("Rbcod"), u("Código"), u("COD"), u("Digite o código da despesa ou sequência :")},
            },
            {{u("COD"), u("Código")}, {u("DESPESA"), u("Despesa")}, {u("DATA"), u("Data")}}};
}

}  // namespace

// DialogoPesquisa copies the definition into its own member, so the temporary built here can go
// right after construction. The cursor is created here but opened only when the dialog is
// activated.
TTarvelisco0011_1::TTarvelisco0011_1(QWidget *parent) : DialogoPesquisa(clientes(), parent) {}
TTarvelisco0012_1::TTarvelisco0012_1(QWidget *parent) : DialogoPesquisa(motociclistas(), parent) {}
TTarvelisco0013_1::TTarvelisco0013_1(QWidget *parent) : DialogoPesquisa(despesas(), parent) {}
