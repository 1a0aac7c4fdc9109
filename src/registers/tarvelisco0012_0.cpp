/*
 * Builds the motorcyclist registration screen on TelaCadastro, bound to tbmotociclista and keyed
 * by COD. The constructor creates each field tied to its column, sets widths, and lays out
 * identification, address, motorcycle and pay rows. It then hands the editable fields to
 * concluirMontagem. The birth date is checked on leaving its field. prepararGravacao repeats that
 * check before saving, so a bad date stops the save instead of failing inside the table write.
 */
#include "registers/tarvelisco0012_0.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "output/dialogoimpressao.h"
#include "common/mensagens.h"
#include "common/pesquisacadastros.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// These settings tie the generic screen to the motorcyclist table: sort column, code field, search
// dialog and key, and the delete and required-name messages.
TelaCadastro::Config configuracao()
{
    TelaCadastro::Config c;
    c.tabela = QStringLiteral("tbmotociclista");
    c.ordem = QStringLiteral("Cod");
    c.campoCodigo = QStringLiteral("COD");
    c.pesquisa = QStringLiteral("TTarvelisco0012_1");
    c.chavePesquisa = QStringLiteral("motociclista");
    c.perguntaExcluir = QStringLiteral("Deseja excluir este motoboy?");
    c.nomeObrigatorio = QStringLiteral("O campo nome deve ser preenchido.");
    return c;
}

}  // namespace

TTarvelisco0012_0::TTarvelisco0012_0(QWidget *parent)
    : TelaCadastro(QStringLiteral("TTarvelisco0012_0"), QStringLiteral("Cadastro de Motociclistas"), configuracao(),
                   parent)
{
    mostrarData();
    // Only the New and Cancel tooltips of the shared toolbar are replaced here.
    ToolBar1->definirDica(BarraFerramentas::Novo, QStringLiteral("Incluir novos dados"));
    ToolBar1->definirDica(BarraFerramentas::Cancelar, QStringLiteral("Cancelar a operação"));

    Ed_Cod = codigo("Ed_Cod", QStringLiteral("COD"));
    Ed_Nome = texto("Ed_Nome", QStringLiteral("NOME"), 60);
    // Unlike the clients screen, the CPF here has one fixed mask, no CNPJ option and no duplicate
    // lookup wired to it.
    Ed_Cpf = mascara("Ed_Cpf", QStringLiteral("CPF"), QStringLiteral("999.999.999-99;1;_"));
    Ed_Rg = texto("Ed_Rg", QStringLiteral("RG"), 20);
    Ed_Cnh = texto("Ed_Cnh", QStringLiteral("CNH"), 15);
    Ed_Cat = texto("Ed_Cat", QStringLiteral("CATEGORIA"), 6);
    Ed_DtNasc = mascara("Ed_DtNasc", QStringLiteral("DTNASC"), QStringLiteral("99/99/9999;1;_"));
    Ed_End = texto("Ed_End", QStringLiteral("ENDERECO"), 60);
    Ed_Bairro = texto("Ed_Bairro", QStringLiteral("BAIRRO"), 30);
    Ed_Cep = mascara("Ed_Cep", QStringLiteral("CEP"), QStringLiteral("99999-999;1;_"));
    Ed_Cid = texto("Ed_Cid", QStringLiteral("CIDADE"), 30);
    // Cb_Est and Cb_Sit pass extra boolean flags that the telephone-type lists leave at their
    // defaults.
    Cb_Est = lista("Cb_Est", QStringLiteral("UF"), campos::Estados(), true, true);
    Ed_Ddd1 = texto("Ed_Ddd1", QStringLiteral("DDD1"), 3);
    Ed_Tel1 = mascara("Ed_Tel1", QStringLiteral("TELEFONE1"), campos::MascaraTelefone());
    Cb_Tipofone1 = lista("Cb_Tipofone1", QStringLiteral("TIPOTEL1"), campos::TiposTelefone());
    Ed_Ddd2 = texto("Ed_Ddd2", QStringLiteral("DDD2"), 3);
    Ed_Tel2 = mascara("Ed_Tel2", QStringLiteral("TELEFONE2"), campos::MascaraTelefone());
    Cb_Tipofone2 = lista("Cb_Tipofone2", QStringLiteral("TIPOTEL2"), campos::TiposTelefone());
    Ed_Mar = texto("Ed_Mar", QStringLiteral("MARCA"), 20);
    Ed_Mod = texto("Ed_Mod", QStringLiteral("MODELO"), 20);
    Ed_Ano = mascara("Ed_Ano", QStringLiteral("ANO"), QStringLiteral("!9999/9999;1;_"));
    Ed_Plac = mascara("Ed_Plac", QStringLiteral("PLACA"), campos::MascaraPlaca());
    Ed_Obs = texto("Ed_Obs", QStringLiteral("OBSERVACAO"), 50);
    Ed_Valor = valor("Ed_Valor", QStringLiteral("VALOR"));
    Ed_Salario = valor("Ed_Salario", QStringLiteral("SALARIO"));
    Cb_Sit = lista("Cb_Sit", QStringLiteral("SITUACAO"), campos::Situacoes(), true, true, true);
    Ed_Data = data("Ed_Data", QStringLiteral("DATA"), QStringLiteral("!99/99/9999;1;_"));

    // This validates the birth date on leaving the field. prepararGravacao passes the same true
    // flag to ValidarDataAgora, so both checks agree.
    campos::ValidarData(Ed_DtNasc, true);

    leiaute::largura(Ed_Cod, 6);
    leiaute::largura(Ed_Cpf, 14);
    leiaute::largura(Ed_Cat, 6);
    leiaute::largura(Ed_DtNasc, 10);
    leiaute::largura(Ed_Cep, 9);
    leiaute::largura(Cb_Est, 2);
    leiaute::largura(Ed_Ddd1, 3);
    leiaute::largura(Ed_Ddd2, 3);
    leiaute::largura(Ed_Tel1, 10);
    leiaute::largura(Ed_Tel2, 10);
    leiaute::largura(Cb_Tipofone1, 7);
    leiaute::largura(Cb_Tipofone2, 7);
    leiaute::largura(Ed_Ano, 9);
    leiaute::largura(Ed_Plac, 8);
    leiaute::largura(Ed_Valor, 8);
    leiaute::largura(Ed_Salario, 8);
    leiaute::largura(Cb_Sit, 10);
    leiaute::largura(Ed_Data, 10);

    auto *ident = leiaute::grade();
    leiaute::linha(ident, 0, {{QStringLiteral("Código :"), Ed_Cod}, {QStringLiteral("Nome :"), Ed_Nome, 1}});
    leiaute::linha(ident, 1, {{QStringLiteral("C.P.F. :"), Ed_Cpf}, {QStringLiteral("R.G. :"), Ed_Rg, 1},
                     {QStringLiteral("Nº da CNH :"), Ed_Cnh, 1}, {QStringLiteral("Categoria :"), Ed_Cat},
                     {QStringLiteral("Dt. Nasc. :"), Ed_DtNasc}});
    corpo()->addLayout(ident);

    QGridLayout *ge;
    QGroupBox *endereco = grupo(QStringLiteral("    Endereço de Administrativo :    "), &ge);
    leiaute::linha(ge, 0, {{QStringLiteral("Endereço :"), Ed_End, 3}, {QStringLiteral("Bairro :"), Ed_Bairro, 2}});
    leiaute::linha(ge, 1, {{QStringLiteral("CEP :"), Ed_Cep}, {QStringLiteral("Cidade :"), Ed_Cid, 1},
                  {QStringLiteral("Estado :"), Cb_Est}});
    leiaute::linha(ge, 2, {{QStringLiteral("Telefones :  DDD"), Ed_Ddd1}, {QString(), Ed_Tel1}, {QString(), Cb_Tipofone1},
                  {QStringLiteral("Telefone 2 :"), Ed_Ddd2}, {QString(), Ed_Tel2}, {QString(), Cb_Tipofone2}});
    corpo()->addWidget(endereco);

    QGridLayout *gm;
    QGroupBox *moto = grupo(QStringLiteral("    Dados da Moto :    "), &gm);
    leiaute::linha(gm, 0, {{QStringLiteral("Marca :"), Ed_Mar, 1}, {QStringLiteral("Modelo :"), Ed_Mod, 1},
                  {QStringLiteral("Ano :"), Ed_Ano}, {QStringLiteral("Placa :"), Ed_Plac}});
    corpo()->addWidget(moto);

    auto *resto = leiaute::grade();
    leiaute::linha(resto, 0, {{QStringLiteral("Observações :"), Ed_Obs, 1}});
    leiaute::linha(resto, 1, {{QStringLiteral("Valor por  Hora :"), Ed_Valor}, {QStringLiteral("Salário :"), Ed_Salario},
                     {QStringLiteral("Situação : "), Cb_Sit}, {QStringLiteral("Data da Última Alteração :"), Ed_Data}});
    corpo()->addLayout(resto);
    corpo()->addStretch(1);

    // The list holds every field created above except Ed_Cod and Ed_Data, in the order they appear
    // on screen.
    concluirMontagem({Ed_Nome, Ed_Cpf, Ed_Rg, Ed_Cnh, Ed_Cat, Ed_DtNasc, Ed_End, Ed_Bairro, Ed_Cep, Ed_Cid, Cb_Est,
                      Ed_Ddd1, Ed_Tel1, Cb_Tipofone1, Ed_Ddd2, Ed_Tel2, Cb_Tipofone2, Ed_Mar, Ed_Mod, Ed_Ano, Ed_Plac,
                      Ed_Obs, Ed_Valor, Ed_Salario, Cb_Sit});
    // The window is at least 820 pixels wide; otherwise it takes the size hint.
    resize(sizeHint().expandedTo(QSize(820, 0)));
}

QWidget *TTarvelisco0012_0::focoNovo() const { return Ed_Nome; }
QWidget *TTarvelisco0012_0::campoNome() const { return Ed_Nome; }

// A new motoboy starts as ATIVO. A missing item would give index -1 and an empty selection.
void TTarvelisco0012_0::aoNovo() { Cb_Sit->setCurrentIndex(Cb_Sit->findText(QStringLiteral("ATIVO"))); }

bool TTarvelisco0012_0::prepararGravacao()
{
    if (!TelaCadastro::prepararGravacao()) return false;
    // Uma data errada ficaria no campo e a tabela a recusaria no meio da
    // gravação; a conferência mostra as mesmas mensagens da saída do campo.
    if (Ed_DtNasc->vazio()) return true;
    // This runs the same check the field's exit runs, with the same flag; failing it stops the
    // save.
    if (!campos::ValidarDataAgora(Ed_DtNasc, true)) return false;
    // Text that passed that check may still not convert to a valid QDate. Only a valid date lets
    // the save continue.
    if (campos::TextoParaData(Ed_DtNasc->text()).isValid()) return true;
    // Otherwise focus returns to the field, and the invalid-date message for its text is shown
    // before the save is refused.
    campos::DevolverFoco(Ed_DtNasc);
    msg::erro(campos::mensagemDataInvalida(Ed_DtNasc->text()), QString());
    return false;
}

// Printing goes through the shared register print dialog, selecting the motorcyclists listing.
void TTarvelisco0012_0::Btn_ImprimirClick() { saida::mostrarDialogoCadastro(saida::Cadastro::Motociclistas, this); }

pesquisa::DialogoPesquisa *TTarvelisco0012_0::criarPesquisa() { return new TTarvelisco0012_1(parentWidget()); }
