/*
 * Handles motoboy expense entries. One entry number (NUMDESP) groups many rows of tbentrdesp, and
 * each row is told apart by its CONT. Lines are saved one at a time by Incluir, Alterar and
 * Excluir inside the expense frame. After each change the grid and the total are reloaded from the
 * table, so Gravar only ends editing. m_cont and m_valorSelecionado describe the grid row picked
 * by selecionarLinha. m_entradaNova marks an entry started by Novo whose number is not taken until
 * its first line is saved. m_dataRecusada keeps a date already refused on leaving the field.
 */
#include "service/tarvelisco0031_0.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "common/inclusaonumerada.h"
#include "data/consulta.h"
#include "data/dinheiro.h"
#include "data/errodados.h"
#include "common/mensagens.h"
#include "common/pesquisa.h"
#include "nucleo/relogio.h"
#include "common/leiaute.h"
#include "data/transacao.h"
#include "service/entradadespesa.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kChave = QStringLiteral("entrada_despesa");
const QString kTabela = QStringLiteral("tbentrdesp");

using B = BarraFerramentas;

bool vazio(const QLineEdit *e) { return e->text().isEmpty(); }

}  // namespace

TTarvelisco0031_0::TTarvelisco0031_0(QWidget *parent)
    : TelaOperacao(QStringLiteral("TTarvelisco0031_0"), QStringLiteral("Entrada das Despesas do Motoboy"), parent)
{
    montar();
    // Os botões da grade tomam o foco (a saída do campo já rodou): só o
    // caminho protegido.
    campos::AoClicarSemSaida(Btn_IncDesp, this, [this] { Btn_IncDespClick(); });
    campos::AoClicarSemSaida(Btn_AltDesp, this, [this] { Btn_AltDespClick(); });
    campos::AoClicarSemSaida(Btn_ExcDesp, this, [this] { Btn_ExcDespClick(); });
    campos::AoClicarSemSaida(Btn_LimpDesp, this, [this] { Btn_LimpDespClick(); });
    // Grid clicks and current-row changes both load the row into the fields. recarregarLinhas
    // blocks the grid's signals, so refilling it does not pick a row.
    connect(DBGrid1, &QTableWidget::clicked, this,
            [this](const QModelIndex &i) { msg::protegido([&] { selecionarLinha(i.row()); }); });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int linha) {
        // A row of -1 arrives when the grid loses its current cell, for example after it is
        // emptied. It is ignored.
        if (linha >= 0) msg::protegido([&] { selecionarLinha(linha); });
    });

    ligarCodigo(Edcodmot, Btn_ConsMot,
                {QStringLiteral("tbmotociclista"), QStringLiteral("COD"), QStringLiteral("TTarvelisco0012_1"), kChave,
                 QStringLiteral("Código do motociclista inexistente.")},
                [this](const dados::Cursor &c) {
                    Edcodmot->setText(c.texto(QStringLiteral("COD")));
                    Edmotoboy->setText(c.texto(QStringLiteral("NOME")));
                },
                Edcoddesp);
    ligarCodigo(Edcoddesp, Btn_ConsDesp,
                {QStringLiteral("tbdespesa"), QStringLiteral("COD"), QStringLiteral("TTarvelisco0013_1"), kChave,
                 QStringLiteral("Código da despesa inexistente.")},
                [this](const dados::Cursor &c) {
                    Edcoddesp->setText(c.texto(QStringLiteral("COD")));
                    Eddespesa->setText(c.texto(QStringLiteral("DESPESA")));
                },
                Edvalor);
    // A chosen entry drops any row picked before and reloads the grid. Outside editing, this also
    // fills the motoboy from the first row.
    ligarPesquisa(QStringLiteral("TTarvelisco0031_1"), kChave, [this](const dados::Cursor &c) {
        Edentrada->setText(c.texto(QStringLiteral("NUMDESP")));
        m_cont.clear();
        m_valorSelecionado.clear();
        recarregarLinhas();
    });
    campos::FormatarValor(Edvalor);
    // A recusa da saída do campo fica anotada: o clique no botão que tirou
    // o foco não repete a mesma mensagem.
    campos::aoSair(Eddata, [this] {
        // When the date is valid the note is cleared. Otherwise it records the exact text that was
        // refused.
        m_dataRecusada = campos::ValidarDataAgora(Eddata) ? QString() : Eddata->text();
    });
    campos::EnterComoTabNaTela(this);

    // The screen starts empty in consult mode. There is no number until Novo.
    limparTela();
    consulta();
}

TTarvelisco0031_0::~TTarvelisco0031_0() = default;

void TTarvelisco0031_0::montar()
{
    auto edit = [this](const char *nome, int tamanho) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        campos::MaiusculasForcadas(e, tamanho);  // limite só da digitação
        return e;
    };
    auto botao = [this](const char *nome, const QString &texto, const QString &dica) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        return b;
    };
    // Na ordem de tabulação da tela.
    Edentrada = edit("Edentrada", 10);
    Edcodmot = edit("Edcodmot", 6);
    Edmotoboy = edit("Edmotoboy", 0);
    Btn_ConsMot = botao("Btn_ConsMot", QStringLiteral("C&onsultar"), QStringLiteral("Consultar dados"));
    Btn_ConsMot->setFocusPolicy(Qt::NoFocus);
    Panel1 = new QGroupBox(QStringLiteral("Inclusão das Despesas"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    QFont fp = Panel1->font();
    fp.setBold(true);
    fp.setItalic(true);
    Panel1->setFont(fp);
    Edcoddesp = edit("Edcoddesp", 6);
    Eddespesa = edit("Eddespesa", 0);
    Btn_ConsDesp = botao("Btn_ConsDesp", QStringLiteral("Co&nsultar"), QStringLiteral("Consultar dados"));
    Btn_ConsDesp->setFocusPolicy(Qt::NoFocus);
    Edvalor = edit("Edvalor", 6);
    Edvalor->setAlignment(Qt::AlignRight);
    campos::FiltrarTeclaValor(Edvalor);
    Eddata = CampoMascara::data(QStringLiteral("Eddata"), this);
    Btn_IncDesp = botao("Btn_IncDesp", QStringLiteral("I&ncluir"), QStringLiteral("Inclusão de despesas"));
    Btn_AltDesp = botao("Btn_AltDesp", QStringLiteral("&Alterar"), QStringLiteral("Alteração de despesas"));
    Btn_ExcDesp = botao("Btn_ExcDesp", QStringLiteral("&Excluir"), QStringLiteral("Exclusão de despesas"));
    Btn_LimpDesp = botao("Btn_LimpDesp", QStringLiteral("&Limpar"), QStringLiteral("Limpar despesas"));
    // Four columns: code, name, value and date. Column 0 also holds the row's CONT in
    // Qt::UserRole.
    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Despesa"), QStringLiteral("Valor"), QStringLiteral("Data")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    const int larguras[] = {75, 398, 94, 91};
    for (int i = 0; i < 4; ++i) DBGrid1->setColumnWidth(i, larguras[i]);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    Edtotentr = edit("Edtotentr", 0);
    Edtotentr->setAlignment(Qt::AlignRight);

    leiaute::largura(Edentrada, 10);
    leiaute::largura(Edcodmot, 6);
    leiaute::largura(Edcoddesp, 6);
    leiaute::largura(Edvalor, 9);
    leiaute::largura(Eddata, 10);
    leiaute::largura(Edtotentr, 10);

    using I = leiaute::Item;
    auto *topo = new QGroupBox(this);
    QGridLayout *g = leiaute::grade(topo);
    g->setColumnStretch(1, 1);
    leiaute::linha(g, 0, {I{QStringLiteral("Entrada Nº. :"), Edentrada}});
    leiaute::linha(g, 1, {I{QStringLiteral("Motoboy :"), Edcodmot}, I{QString(), Edmotoboy, 1},
                               I{QString(), Btn_ConsMot}});
    corpo()->addWidget(topo);

    QGridLayout *gp = leiaute::grade(Panel1);
    gp->setColumnStretch(1, 1);
    leiaute::linha(gp, 0, {I{QStringLiteral("Despesa :"), Edcoddesp}, I{QString(), Eddespesa, 1},
                                I{QString(), Btn_ConsDesp}});
    leiaute::linha(gp, 1, {I{QStringLiteral("Valor :"), Edvalor}, I{QStringLiteral("Data :"), Eddata}});
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *b : {Btn_IncDesp, Btn_AltDesp, Btn_ExcDesp, Btn_LimpDesp}) botoes->addWidget(b);
    gp->addLayout(botoes, 2, 0, 1, 2);
    corpo()->addWidget(Panel1);
    // Negrito e itálico só na legenda do quadro, não nos campos de dentro.
    QFont normal = font();
    normal.setBold(false);
    normal.setItalic(false);
    // This has to come after the fields are placed in Panel1. Otherwise findChildren would miss
    // them and they would inherit the bold italic font.
    for (QWidget *w : Panel1->findChildren<QWidget *>()) w->setFont(normal);
    corpo()->addWidget(DBGrid1, 1);
    auto *total = new QGridLayout;
    leiaute::linha(total, 0, {I{QStringLiteral("Total de despesas :"), Edtotentr}});
    total->setColumnStretch(0, 1);
    corpo()->addLayout(total);

    // The line buttons follow the date in tab order, so Enter or Tab leads from the date to
    // Incluir.
    setTabOrder(Eddata, Btn_IncDesp);
    setTabOrder(Btn_IncDesp, Btn_AltDesp);
    setTabOrder(Btn_AltDesp, Btn_ExcDesp);
    setTabOrder(Btn_ExcDesp, Btn_LimpDesp);

    definirCampos({Edentrada, Edcodmot, Edmotoboy, Edcoddesp, Eddespesa, Edvalor, Eddata, Edtotentr},
                  {Edcodmot, Edcoddesp, Edvalor, Eddata});
    resize(760, 520);
}

// ---------------------------------------------------------------- estados

void TTarvelisco0031_0::ativar()
{
    TelaOperacao::ativar();
    // With an entry shown, reactivating the screen refills the grid and total from the table.
    if (!Edentrada->text().trimmed().isEmpty()) recarregarLinhas();
}

void TTarvelisco0031_0::consulta()
{
    modoConsulta({B::Novo, B::Alterar, B::Excluir, B::Consultar, B::Limpar, B::Retornar});
    // All six frame buttons are disabled outside editing, so lines can only be changed after Novo
    // or Alterar.
    for (QPushButton *b : {Btn_ConsMot, Btn_ConsDesp, Btn_IncDesp, Btn_AltDesp, Btn_ExcDesp, Btn_LimpDesp})
        b->setEnabled(false);
}

// motoboyEditavel is true for Novo and false for Alterar.
void TTarvelisco0031_0::edicao(bool motoboyEditavel)
{
    modoEdicao({B::Gravar, B::Cancelar});
    for (QPushButton *b : {Btn_ConsMot, Btn_ConsDesp, Btn_IncDesp, Btn_AltDesp, Btn_ExcDesp, Btn_LimpDesp})
        b->setEnabled(true);
    // O motoboy de uma entrada já gravada não muda.
    habilitar(Edcodmot, motoboyEditavel);
    Btn_ConsMot->setEnabled(motoboyEditavel);
}

void TTarvelisco0031_0::limparTela()
{
    for (QLineEdit *e : {Edentrada, Edcodmot, Edmotoboy, Edcoddesp, Eddespesa}) e->clear();
    Edvalor->setText(QStringLiteral("0,00"));
    Edtotentr->setText(QStringLiteral("0,00"));
    Eddata->setText(relogio::hojeTexto());
    DBGrid1->setRowCount(0);
    m_cont.clear();
    m_valorSelecionado.clear();
    // After clearing, a later Incluir no longer counts as the first line of a new entry.
    m_entradaNova = false;
}

void TTarvelisco0031_0::recarregarLinhas()
{
    DBGrid1->setRowCount(0);
    const QString numero = Edentrada->text().trimmed();
    if (numero.isEmpty()) return;
    dados::Consulta q(operacao::banco(), kTabela);
    q.onde(QStringLiteral("NUMDESP"), QStringLiteral("="), numero).ordenarPor(QStringLiteral("CONT"));
    q.abrir();
    QSignalBlocker b(DBGrid1);
    bool primeira = true;
    while (q.proximo()) {
        // The motoboy comes from the first row only outside editing, so an edit in progress keeps
        // what is on screen.
        if (primeira && !emEdicao()) {
            Edcodmot->setText(q.texto(QStringLiteral("CODMOT")));
            Edmotoboy->setText(q.texto(QStringLiteral("MOTOBOY")));
        }
        primeira = false;
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        const QString valores[] = {q.texto(QStringLiteral("CODDESP")), q.texto(QStringLiteral("DESPESA")),
                                   dinheiro::Reformatar(q.texto(QStringLiteral("VALOR"))), q.texto(QStringLiteral("DATA"))};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(valores[c]);
            if (c == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(r, c, item);
        }
        // CONT goes on column 0 so selecionarLinha can find the exact row later.
        DBGrid1->item(r, 0)->setData(Qt::UserRole, q.texto(QStringLiteral("CONT")));
    }
    q.fechar();
    // O total é sempre a soma das linhas gravadas, nunca uma conta corrida.
    dados::Consulta soma(operacao::banco(), kTabela);
    soma.onde(QStringLiteral("NUMDESP"), QStringLiteral("="), numero);
    // The sum runs as its own query on the same entry number.
    Edtotentr->setText(dinheiro::Formatar(soma.somar(QStringLiteral("VALOR"))));
}

void TTarvelisco0031_0::selecionarLinha(int linha)
{
    if (linha < 0 || linha >= DBGrid1->rowCount()) return;
    // The date column is not copied back, so the date field keeps what it held.
    m_cont = DBGrid1->item(linha, 0)->data(Qt::UserRole).toString();
    m_valorSelecionado = DBGrid1->item(linha, 2)->text();
    Edcoddesp->setText(DBGrid1->item(linha, 0)->text());
    Eddespesa->setText(DBGrid1->item(linha, 1)->text());
    Edvalor->setText(m_valorSelecionado);
}

// ---------------------------------------------------------------- linhas

bool TTarvelisco0031_0::conferirLinha()
{
    // Sem número (Limpar no meio da edição) a linha não teria entrada.
    if (vazio(Edentrada) || vazio(Edcodmot) || vazio(Edmotoboy) || vazio(Edcoddesp) || vazio(Eddespesa) ||
        vazio(Edvalor)) {
        msg::aviso(QStringLiteral("Existem campos do pedido em branco!"));
        Edcoddesp->setFocus();
        return false;
    }
    // Valor lido e formatado aqui também, onde quer que esteja o foco.
    if (!campos::FormatarValorAgora(Edvalor)) return false;
    // The check runs after formatting, so a zero typed as "0" or "0,00" is refused.
    if (Edvalor->text() == QLatin1String("0") || Edvalor->text() == QLatin1String("0,00")) {
        msg::aviso(QStringLiteral("Valor digitado igual a zero."));
        Edvalor->setFocus();
        return false;
    }
    return true;
}

void TTarvelisco0031_0::Btn_IncDespClick()
{
    if (!conferirLinha()) return;
    // Data vazia ou impossível não entra: o fechamento compara as datas.
    if (Eddata->vazio()) {
        msg::aviso(QStringLiteral("Informe a data da despesa."));
        Eddata->setFocus();
        return;
    }
    if (!campos::VerificarData(Eddata->text()).valida()) {
        // If leaving the field already refused this same text, no second message appears. The note
        // is then cleared, so the next click on the same bad date shows the message again.
        if (m_dataRecusada != Eddata->text()) campos::ValidarDataAgora(Eddata);
        m_dataRecusada.clear();
        return;
    }
    const despesas::LinhaDespesa l{Edentrada->text().trimmed(), Edcodmot->text(), Edmotoboy->text(),
                                   Edcoddesp->text(), Eddespesa->text(), Edvalor->text(), Eddata->texto()};
    // A primeira linha de uma entrada nova toma o número, que outra estação
    // pode ter tomado desde o "&Novo".
    QString gravado;
    try {
        // The second argument is true only for a new entry with an empty grid, meaning its first
        // line. The call returns the entry number actually used, which may differ from l.numero.
        gravado = despesas::incluirLinha(l, m_entradaNova && DBGrid1->rowCount() == 0);
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem());
        return;
    }
    // The number actually saved replaces the one on screen. Later lines and the reload then use
    // it.
    Edentrada->setText(gravado);
    Edcoddesp->clear();
    Eddespesa->clear();
    Edvalor->setText(QStringLiteral("0,00"));
    Edcoddesp->setFocus();
    recarregarLinhas();
    operacao::avisarNumeroTrocado(l.numero, gravado, QStringLiteral("esta entrada foi gravada"));
}

void TTarvelisco0031_0::Btn_AltDespClick()
{
    // Sem linha escolhida não há o que alterar (a "mais próxima" seria de outra entrada).
    if (m_cont.isEmpty()) {
        msg::aviso(QStringLiteral("Selecione o item para a alteração."));
        Edcoddesp->setFocus();
        return;
    }
    if (!conferirLinha()) return;
    auto c = operacao::registroExato(kTabela, m_cont);
    // The row found by CONT must still belong to this entry. A row now under another number is not
    // changed.
    if (!c || c->texto(QStringLiteral("NUMDESP")) != Edentrada->text().trimmed()) {
        msg::aviso(QStringLiteral("Selecione o item para a alteração."));
        return;
    }
    try {
        // editar is inside the try so any database error cancels the edit through the catch.
        if (!c->editar()) {
            msg::aviso(QStringLiteral("Este registro está sendo alterado por outro usuário."));
            return;
        }
        c->definirTexto(QStringLiteral("CODDESP"), Edcoddesp->text());
        c->definirTexto(QStringLiteral("DESPESA"), Eddespesa->text());
        c->definirTexto(QStringLiteral("VALOR"), Edvalor->text());
        c->definirTexto(QStringLiteral("DATA"), relogio::hojeTexto());  // a linha alterada leva a data do dia
        c->gravar();
    } catch (const dados::ErroDados &e) {
        c->cancelar();
        msg::erro(e.mensagem());
        return;
    }
    m_valorSelecionado = Edvalor->text();
    Edcoddesp->clear();
    Eddespesa->clear();
    // After an edit the value field is left empty, not "0,00", and m_cont still points to the
    // changed row.
    Edvalor->clear();
    Edcoddesp->setFocus();
    recarregarLinhas();
}

void TTarvelisco0031_0::Btn_ExcDespClick()
{
    if (vazio(Edcodmot) || vazio(Edmotoboy) || vazio(Edcoddesp) || vazio(Eddespesa) || vazio(Edvalor) ||
        m_cont.isEmpty()) {
        msg::aviso(QStringLiteral("Selecione o item para a exclusão."));
        Edcoddesp->setFocus();
        return;
    }
    if (!msg::confirmar(QStringLiteral("Confirma exclusão?"))) return;
    auto c = operacao::registroExato(kTabela, m_cont);
    // A row that no longer exists, or now belongs to another entry, is not deleted. The line
    // fields and the selection are cleared all the same.
    if (c && c->texto(QStringLiteral("NUMDESP")) == Edentrada->text().trimmed()) {
        try {
            c->excluir();
        } catch (const dados::ErroDados &e) {
            msg::erro(e.mensagem());
            return;
        }
    }
    Edcoddesp->clear();
    Eddespesa->clear();
    Edvalor->clear();
    Edcoddesp->setFocus();
    m_cont.clear();
    m_valorSelecionado.clear();
    recarregarLinhas();
}

void TTarvelisco0031_0::Btn_LimpDespClick()
{
    // Only the line fields are cleared. The grid and the selected row are left alone.
    Edcoddesp->clear();
    Eddespesa->clear();
    Edvalor->setText(QStringLiteral("0,00"));
    Edcoddesp->setFocus();
}

bool TTarvelisco0031_0::excluirEntrada()
{
    // Each pass looks up the next row with this number and deletes it. The loop stops when the
    // lookup fails.
    const QString numero = Edentrada->text().trimmed();
    try {
        // Todas ou nenhuma: uma entrada nunca fica pela metade.
        dados::Transacao t(operacao::banco());
        dados::Cursor c(operacao::banco(), kTabela);
        c.definirIndice(QStringLiteral("Numdesp"));
        c.abrir();
        while (c.localizarChave({numero})) c.excluir();
        t.confirmar();
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- barra

void TTarvelisco0031_0::Btn_NovoClick()
{
    limparTela();
    QString erro;
    // The number is only reserved when the first line is saved. Until then, another station may
    // take it.
    const QString numero = operacao::proximoNumero(kTabela, QStringLiteral("NUMDESP"), &erro);
    if (numero.isEmpty()) {
        msg::aviso(erro);
        return;
    }
    edicao(true);
    Edentrada->setText(numero);
    // Flags that the first Incluir must claim the number for this new entry.
    m_entradaNova = true;
    Edcodmot->setFocus();
}

void TTarvelisco0031_0::Btn_AlterarClick()
{
    if (!exigirSelecao(Edentrada, QStringLiteral("Selecione o registro que será alterado."))) return;
    // A entrada é a das linhas com este número: testa a trava da primeira.
    dados::Cursor c(operacao::banco(), kTabela);
    c.definirIndice(QStringLiteral("Numdesp"));
    c.abrir();
    // The Numdesp index finds the first row of the entry. With no rows the number is refused.
    if (!c.localizarChave({Edentrada->text().trimmed()})) {
        msg::aviso(QStringLiteral("Número da entrada está incorreto."));
        return;
    }
    if (!c.editar()) {
        msg::aviso(QStringLiteral("Este registro está sendo alterado por outro usuário."));
        return;
    }
    // The lock is only tested and then dropped at once. Each later line change takes its own lock
    // in Btn_AltDespClick.
    c.cancelar();
    edicao(false);
    Edcoddesp->setFocus();
}

void TTarvelisco0031_0::Btn_GravarClick()
{
    // The lines are already saved one by one, so Gravar only returns to consult mode and clears
    // the screen.
    consulta();
    limparTela();
}

void TTarvelisco0031_0::Btn_CancelClick()
{
    // Reloading first makes the row count match the table, so the question is only asked when
    // saved lines exist. The default answer is Não.
    recarregarLinhas();
    if (DBGrid1->rowCount() > 0 &&
        msg::mostrar({msg::tituloTela(), QStringLiteral("Deseja cancelar todos os itens."), msg::Icone::Aviso,
                      msg::Botoes::SimNao, msg::Resposta::Nao}) == msg::Resposta::Sim) {
        // If deleting fails, the screen stays in edit mode with its lines.
        if (!excluirEntrada()) return;
    }
    consulta();
    limparTela();
}

void TTarvelisco0031_0::Btn_ExcluirClick()
{
    if (!exigirSelecao(Edentrada, QStringLiteral("Selecione o registro que será excluído"))) return;
    // The reload both checks that the entry has rows and shows what is about to be deleted.
    recarregarLinhas();
    if (DBGrid1->rowCount() == 0) {
        msg::aviso(QStringLiteral("Número da entrada está incorreto."));
        return;
    }
    if (msg::confirmar(QStringLiteral("Confirma exclusão?")) && excluirEntrada()) {
        limparTela();
        return;
    }
    // When the user declines or the delete fails, the grid and total are refilled from the table.
    recarregarLinhas();
}

void TTarvelisco0031_0::Btn_ConsultarClick()
{
    limparTela();
    // The chosen entry arrives through the search callback set up in the constructor.
    pesquisa::AbrirPesquisa(QStringLiteral("TTarvelisco0031_1"), kChave);
}

void TTarvelisco0031_0::Btn_LimparClick() { limparTela(); }

void TTarvelisco0031_0::Btn_RetornarClick()
{
    // The screen is cleared before closing, so nothing from this entry is shown when it opens
    // again.
    limparTela();
    close();
}
