/*
 * Launch-type register over table tbcadlanc, with code, description and last-update date fields.
 * Next to them is a grid of every row ordered by description, and a click or key in the grid loads
 * its row into the fields while not editing. Gravar inserts a new row, or for an alteration finds
 * the row by code and locks it. It then writes the description and date, refreshes the database
 * cursors and rebuilds the grid. TTarvelisco0061_2 is the print dialog: it opens its own cursor in
 * code order for the report and frees it in fecharDados.
 */
#include "cashflow/tarvelisco0061_0.h"

#include "common/campomascara.h"
#include "data/cursor.h"
#include "common/acessodados.h"
#include "data/bancodados.h"
#include "common/mensagens.h"
#include "cashflow/pesquisascaixa.h"
#include "nucleo/relogio.h"
#include "common/telas.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The screen cursor is ordered and keyed by Codigo, and deletion and search use the texts and
// names set here.
TelaCadastro::Config configuracao()
{
    TelaCadastro::Config c;
    c.tabela = QStringLiteral("tbcadlanc");
    c.ordem = QStringLiteral("Codigo");
    c.campoCodigo = QStringLiteral("Codigo");
    c.pesquisa = QStringLiteral("TTarvelisco0061_1");
    c.chavePesquisa = QStringLiteral("cad_lanc");
    c.perguntaExcluir = QStringLiteral("Deseja excluir este lançamento?");
    c.nomeObrigatorio = QStringLiteral("A descrição do lançamento deve ser preenchido.");
    return c;
}

}  // namespace

TTarvelisco0061_0::TTarvelisco0061_0(QWidget *parent)
    : TelaCadastro(QStringLiteral("TTarvelisco0061_0"), QStringLiteral("Cadastro de Lançamentos"), configuracao(),
                   parent)
{
    mostrarData();
    Edcod = codigo("Edcod", QStringLiteral("Codigo"));
    Eddesc = texto("Eddesc", QStringLiteral("Descricao"), 40);
    // The date field takes an input mask.
    Eddata = data("Eddata", QStringLiteral("Data"), QStringLiteral("!99/99/9999;1;_"));
    leiaute::largura(Edcod, 6);
    leiaute::largura(Eddata, 10);
    Eddesc->setMinimumWidth(Eddesc->fontMetrics().averageCharWidth() * 42);

    auto *g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);
    leiaute::linha(g, 0, {{QStringLiteral("Código :"), Edcod}});
    leiaute::linha(g, 1, {{QStringLiteral("Descrição :"), Eddesc, 1}});
    leiaute::linha(g, 2, {{QStringLiteral("Data da Última Atualização :"), Eddata}});
    corpo()->addLayout(g);

    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Data da última atualização")});
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    DBGrid1->setColumnWidth(0, 80);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    corpo()->addWidget(DBGrid1, 1);
    // Clique ou teclas na grade carregam a linha, só fora da edição.
    // (o foco que entra na grade não conta: só o clique e as teclas do usuário).
    connect(DBGrid1, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { msg::protegido([&] { carregarLinhaDaGrade(i.row()); }); });
    // Key presses are caught by eventFilter on the grid.
    DBGrid1->installEventFilter(this);

    concluirMontagem({Eddesc});
    resize(777, 299);
    recarregarGrade();
}

QWidget *TTarvelisco0061_0::focoNovo() const { return Eddesc; }
QWidget *TTarvelisco0061_0::campoNome() const { return Eddesc; }

pesquisa::DialogoPesquisa *TTarvelisco0061_0::criarPesquisa() { return new TTarvelisco0061_1(parentWidget()); }

void TTarvelisco0061_0::ativar()
{
    TelaCadastro::ativar();
    // A tela vive desde o início do programa: a data de um registro novo é a do dia de agora.
    if (!emEdicao() && Edcod->text().isEmpty()) Eddata->setText(relogio::hojeTexto());
    // The grid is rebuilt on every activation, so rows changed elsewhere show up.
    recarregarGrade();
}

void TTarvelisco0061_0::recarregarGrade()
{
    // Signals are blocked while the grid is cleared and refilled.
    const QSignalBlocker b(DBGrid1);
    DBGrid1->setRowCount(0);
    // A separate cursor on the same database, ordered by Descricao, leaves the screen's own cursor
    // and its Codigo order untouched.
    dados::Cursor c(m_cursor->banco(), QStringLiteral("tbcadlanc"));
    c.definirOrdem(QStringLiteral("Descricao"));
    c.abrir();
    // Stops when a move fails or the end is reached, so an empty table gives an empty grid.
    for (bool ok = c.primeiro(); ok && !c.fim(); ok = c.proximo()) {
        const int l = DBGrid1->rowCount();
        DBGrid1->insertRow(l);
        const QString campos[] = {QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("Data")};
        // Columns are filled in the header order: code, description, date.
        for (int i = 0; i < 3; ++i) DBGrid1->setItem(l, i, new QTableWidgetItem(c.texto(campos[i])));
    }
}

bool TTarvelisco0061_0::eventFilter(QObject *o, QEvent *e)
{
    // On key release the current row has already moved with the arrow keys, so that row is loaded;
    // the event still goes on to the base filter.
    if (o == DBGrid1 && e->type() == QEvent::KeyRelease) carregarLinhaDaGrade(DBGrid1->currentRow());
    return TelaCadastro::eventFilter(o, e);
}

// Opening the table here only rebuilds the grid.
void TTarvelisco0061_0::abrirTabela() { recarregarGrade(); }

void TTarvelisco0061_0::carregarLinhaDaGrade(int l)
{
    // Ignored during editing and for rows out of range, such as -1 on an empty grid.
    if (emEdicao() || l < 0 || l >= DBGrid1->rowCount()) return;
    Edcod->setText(DBGrid1->item(l, 0)->text());
    Eddesc->setText(DBGrid1->item(l, 1)->text());
    Eddata->setText(DBGrid1->item(l, 2)->text());
}

bool TTarvelisco0061_0::ValidarRegistro()
{
    // A description of only spaces is rejected too.
    if (!Eddesc->text().trimmed().isEmpty()) return true;
    msg::aviso(m_config.nomeObrigatorio);
    Eddesc->setFocus();
    return false;
}

// O código é da tabela: o "&Novo" não propõe nenhum.
void TTarvelisco0061_0::Btn_NovoClick()
{
    LimparCampos();
    ModoEdicao();
    HabilitarCampos();
    Eddesc->setFocus();
    definirOperacao(Operacao::Inclusao);
}

void TTarvelisco0061_0::Btn_GravarClick()
{
    // Nothing is written unless Novo or Alterar started an operation and the record is valid.
    if (operacao() == Operacao::Nenhuma || !ValidarRegistro()) return;
    abrirCursor();
    if (operacao() == Operacao::Alteracao) {
        // The row is looked up again by its code; if it has vanished, the cursor is closed and
        // nothing is written.
        if (!m_cursor->localizarChave({codigoAtual()})) {
            m_cursor->fechar();
            msg::aviso(QStringLiteral("Este registro foi excluído por outro usuário; nada foi gravado."));
            return;
        }
        // If the lock fails, the method stops before writing anything.
        if (!travarRegistro()) return;
    } else {
        m_cursor->inserir();
    }
    m_cursor->definirTexto(QStringLiteral("Descricao"), Eddesc->text());
    // A data é a mostrada: a de hoje num tipo novo, a carregada numa alteração.
    m_cursor->definirTexto(QStringLiteral("Data"), Eddata->vazio() ? QString(QLatin1String("")) : Eddata->text());
    m_cursor->gravar();
    m_cursor->fechar();
    // Refreshes the other cursors on the database so they see the change before the grid is
    // rebuilt.
    m_cursor->banco().atualizarCursores();
    ModoConsulta();
    LimparCampos();
    recarregarGrade();
}

void TTarvelisco0061_0::Btn_ExcluirClick()
{
    TelaCadastro::Btn_ExcluirClick();
    // The grid is rebuilt after the base deletion, whether or not a row was actually deleted.
    recarregarGrade();
}

void TTarvelisco0061_0::Btn_ImprimirClick()
{
    // The print dialog is looked up by name; if it is not registered, nothing happens.
    auto *d = telas::buscar<TTarvelisco0061_2>(QStringLiteral("TTarvelisco0061_2"));
    if (!d) return;
    d->definirTelaOrigem(this);
    d->LimparDialogo();
    d->show();
    d->raise();
    d->activateWindow();
}

// ---------------------------------------------------------------- 0061_2

TTarvelisco0061_2::TTarvelisco0061_2(QWidget *parent)
    : saida::TDialogoImpressao({QStringLiteral("TTarvelisco0061_2"), QStringLiteral("61_0"), false,
                                QStringLiteral("Relatorios/Rel17")},
                               parent)
{
}

TTarvelisco0061_2::~TTarvelisco0061_2() = default;

void TTarvelisco0061_2::prepararContexto(saida::Contexto &ctx)
{
    // The cursor and its row source are owned by the dialog, and ctx only borrows the pointer
    // until fecharDados.
    m_tabela = std::make_unique<dados::Cursor>(acesso::banco(), QStringLiteral("tbcadlanc"));
    m_tabela->definirOrdem(QStringLiteral("Codigo"));
    m_tabela->abrir();
    m_linhas = std::make_unique<saida::LinhasCursor>(*m_tabela);
    ctx.linhas = m_linhas.get();
}

void TTarvelisco0061_2::fecharDados()
{
    // The row source goes first, because it was built over m_tabela.
    m_linhas.reset();
    m_tabela.reset();
}
