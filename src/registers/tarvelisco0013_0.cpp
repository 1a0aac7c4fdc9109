/*
 * Builds the expense registration screen on TelaCadastro for tbdespesa, keyed by COD. A code, the
 * description and the last-change date sit in one grid. Only the description is passed to
 * concluirMontagem, and it also serves as the required name.
 */
#include "registers/tarvelisco0013_0.h"

#include "common/campomascara.h"
#include "output/dialogoimpressao.h"
#include "common/pesquisacadastros.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

TelaCadastro::Config configuracao()
{
    TelaCadastro::Config c;
    c.tabela = QStringLiteral("tbdespesa");
    c.ordem = QStringLiteral("Cod");
    c.campoCodigo = QStringLiteral("COD");
    c.pesquisa = QStringLiteral("TTarvelisco0013_1");
    c.chavePesquisa = QStringLiteral("despesa");
    c.perguntaExcluir = QStringLiteral("Deseja excluir esta despesa?");
    c.nomeObrigatorio = QStringLiteral("A despesa deve ser preenchida.");
    return c;
}

}  // namespace

TTarvelisco0013_0::TTarvelisco0013_0(QWidget *parent)
    : TelaCadastro(QStringLiteral("TTarvelisco0013_0"), QStringLiteral("Cadastro de Despesas"), configuracao(), parent)
{
    ToolBar1->definirDica(BarraFerramentas::Novo, QStringLiteral("Incluir novos dados"));
    ToolBar1->definirDica(BarraFerramentas::Cancelar, QStringLiteral("Cancelar a operação"));

    Ed_Cod = codigo("Ed_Cod", QStringLiteral("COD"));
    Ed_Desp = texto("Ed_Desp", QStringLiteral("DESPESA"), 45);
    Ed_Data = data("Ed_Data", QStringLiteral("DATA"), QStringLiteral("!99/99/9999;1;_"));
    // A escolha na pesquisa traz código e descrição; a data fica a do dia.
    m_ligacoes.last().naConsulta = false;
    leiaute::largura(Ed_Cod, 6);
    // The width comes from the font's average character width times 48, not from leiaute::largura
    // as for the other fields.
    Ed_Desp->setMinimumWidth(Ed_Desp->fontMetrics().averageCharWidth() * 48);
    leiaute::largura(Ed_Data, 10);

    auto *g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);
    leiaute::linha(g, 0, {{QStringLiteral("Código :"), Ed_Cod}});
    leiaute::linha(g, 1, {{QStringLiteral("Despesa :"), Ed_Desp, 1}});
    leiaute::linha(g, 2, {{QStringLiteral("Data da Última Alteração :"), Ed_Data}});
    corpo()->addLayout(g);
    corpo()->addStretch(1);

    concluirMontagem({Ed_Desp});
    // The window takes the size hint alone, with no minimum width like the one the other register
    // screens set.
    resize(sizeHint());
}

// New records start on the description, which is also the field checked as the required name.
QWidget *TTarvelisco0013_0::focoNovo() const { return Ed_Desp; }
QWidget *TTarvelisco0013_0::campoNome() const { return Ed_Desp; }

void TTarvelisco0013_0::Btn_ImprimirClick() { saida::mostrarDialogoCadastro(saida::Cadastro::Despesas, this); }

pesquisa::DialogoPesquisa *TTarvelisco0013_0::criarPesquisa() { return new TTarvelisco0013_1(parentWidget()); }
