/*
 * Screen for settling open duplicates. A client chosen by code or through the search fills the
 * grid through listar, which loads that client's rows whose STATUS is NAO, ordered by CONT.
 * Clicking a row stores its CONT in m_cont and copies its cells into the labels. Confirmar
 * Pagamento sends that CONT and the typed date to faturas::baixar and then lists again. limparTela
 * resets m_cont, the grid, the labels and the fields, so a new client never inherits the previous
 * selection.
 */
#include "invoices/tarvelisco0053_0.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "data/consulta.h"
#include "data/dinheiro.h"
#include "nucleo/duplicatas.h"
#include "data/errodados.h"
#include "common/largurascolunas.h"
#include "common/mensagens.h"
#include "common/pesquisa.h"
#include "common/pesquisarotas.h"
#include "nucleo/relogio.h"
#include "common/leiaute.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// ligarCodigo, registrarRota and AbrirPesquisa all use this route key and dialog name, which ties
// every client lookup on this screen to the same search dialog.
const QString kChave = QStringLiteral("pagar_duplic");
const QString kDialogo = QStringLiteral("TTarvelisco0011_1");
QString u(const char *s) { return QString::fromUtf8(s); }
// These are the grid columns in order. Index 0 is the duplicate number and also carries CONT, and
// index 1 is the value. The order must match the header labels and the label array used in
// selecionar.
const char *const kCampos[] = {"DUPLICATA", "VALOR", "DTVENC", "DtPag", "PARCELA", "STATUS"};
QString semParcelas() { return u("Cliente não tem nenhuma duplicata/fatura para dar baixa."); }

}  // namespace

TTarvelisco0053_0::TTarvelisco0053_0(QWidget *parent)
    : TelaOperacao(QStringLiteral("TTarvelisco0053_0"), u("Baixa de Duplicatas/Faturas em Aberto"), parent)
{
    montar();
    // A typed code is checked against tbclientes.CODCLI. When it is found, the client is shown and
    // its open rows are listed. A client with no open rows gets a notice, and then the whole
    // screen is cleared.
    ligarCodigo(Edcodcli, nullptr,
                {QStringLiteral("tbclientes"), QStringLiteral("CODCLI"), kDialogo, kChave,
                 u("Código do cliente inexistente.")},
                [this](const dados::Cursor &c) {
                    Edcodcli->setText(c.texto(QStringLiteral("CODCLI")));
                    Edcliente->setText(c.texto(QStringLiteral("RAZAOSOCIAL")));
                    if (!listar()) {
                        msg::duvida(semParcelas());
                        limparTela();
                    }
                },
                nullptr);
    // Escolha na pesquisa: sem parcelas abertas a pesquisa fica aberta.
    pesquisa::registrarRota(
        kDialogo, kChave, this,
        [this](const dados::Cursor &c, pesquisa::DialogoPesquisa &d) {
            Edcodcli->setText(c.texto(QStringLiteral("CODCLI")));
            Edcliente->setText(c.texto(QStringLiteral("RAZAOSOCIAL")));
            // Returning true lets the search close with the client loaded. Returning false keeps
            // the search open, with its text emptied and focused for another try.
            if (listar()) return true;
            msg::duvida(semParcelas());
            limparTela();
            d.Ed_Desc->clear();
            d.Ed_Desc->setFocus();
            return false;
        },
        Eddata);
    // The screen is cleared before the search opens, so the previous client's rows and stored CONT
    // are gone before another client is chosen.
    campos::AoClicarSemSaida(Btn_ConsCli, this, [this] {
        limparTela();
        pesquisa::AbrirPesquisa(kDialogo, kChave);
    });
    campos::AoClicar(Btn_ConfPag, this, [this] { Btn_ConfPagClick(); });
    campos::ValidarData(Eddata);
    campos::EnterComoTabNaTela(this);
    // A click selects at once. A cell change selects only while the grid has focus, so row changes
    // made while the grid lacks focus do not fill the labels.
    connect(DBGrid1, &QTableWidget::clicked, this,
            [this](const QModelIndex &i) { msg::protegido([&] { selecionar(i.row()); }); });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (DBGrid1->hasFocus()) msg::protegido([&] { selecionar(linha); });
    });
    limparTela();
}

void TTarvelisco0053_0::montar()
{
    // The screen has no record of its own. Every other toolbar action is hidden, and only Limpar
    // and Retornar stay enabled.
    for (auto b : {BarraFerramentas::Novo, BarraFerramentas::Alterar, BarraFerramentas::Gravar,
                   BarraFerramentas::Cancelar, BarraFerramentas::Excluir, BarraFerramentas::Consultar,
                   BarraFerramentas::Imprimir})
        ToolBar1->ocultar(b);
    ToolBar1->habilitarSomente({BarraFerramentas::Limpar, BarraFerramentas::Retornar});
    Edcodcli = new QLineEdit(this);
    Edcodcli->setObjectName(QStringLiteral("Edcodcli"));
    campos::MaiusculasForcadas(Edcodcli, 6);
    Edcliente = new QLineEdit(this);
    Edcliente->setObjectName(QStringLiteral("Edcliente"));
    habilitar(Edcliente, false);
    Btn_ConsCli = new QPushButton(QStringLiteral("&Consultar"), this);
    Btn_ConsCli->setObjectName(QStringLiteral("Btn_ConsCli"));
    Btn_ConsCli->setToolTip(QStringLiteral("Consultar dados"));
    Btn_ConsCli->setFocusPolicy(Qt::NoFocus);
    Btn_ConsCli->setAutoDefault(false);
    Eddata = CampoMascara::data(QStringLiteral("Eddata"), this);
    Btn_ConfPag = new QPushButton(u("C&onfirmar Pagamento"), this);
    Btn_ConfPag->setObjectName(QStringLiteral("Btn_ConfPag"));
    Btn_ConfPag->setToolTip(QStringLiteral("Confirmar pagamento"));
    Btn_ConfPag->setFocusPolicy(Qt::NoFocus);
    Btn_ConfPag->setAutoDefault(false);
    leiaute::largura(Edcodcli, 8);
    leiaute::largura(Eddata, 10);

    auto *caixa = new QGroupBox(this);
    QGridLayout *g = leiaute::grade(caixa);
    using I = leiaute::Item;
    leiaute::linha(g, 0, {I{u("Cliente :"), Edcodcli}, I{QString(), Edcliente, 1}, I{QString(), Btn_ConsCli}});
    leiaute::linha(g, 1, {I{u("Data do pagamento :"), Eddata}, I{QString(), Btn_ConfPag}});
    corpo()->addWidget(caixa);

    auto *rotulos = new QHBoxLayout;
    // The six labels follow the six grid columns in the same order, because selecionar copies
    // cells into them by index.
    QLabel **lbs[] = {&Lbduplic, &Lbvalor, &Lbvenc, &Lbpag, &Lbparc, &Lbstatus};
    const char *nomes[] = {"Lbduplic", "Lbvalor", "Lbvenc", "Lbpag", "Lbparc", "Lbstatus"};
    for (int i = 0; i < 6; ++i) {
        *lbs[i] = new QLabel(this);
        (*lbs[i])->setObjectName(QLatin1String(nomes[i]));
        rotulos->addWidget(*lbs[i], 1);
    }
    Lbvalor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    corpo()->addLayout(rotulos);

    DBGrid1 = new QTableWidget(0, 6, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {u("Duplicata/Fatura"), u("Valor"), u("Vencimento"), u("Pagamento"), u("Parcela"), u("Status")});
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    const int larguras[] = {89, 84, 75, 77};
    for (int i = 0; i < 4; ++i) DBGrid1->setColumnWidth(i, larguras[i]);
    // Na nossa fonte as datas não cabem em 75 e 77: essas colunas crescem.
    colunas::alargar(DBGrid1, {u("0000000000"), u("99999,99"), u("00/00/0000"), u("00/00/0000"), u("99/99"), u("NAO")});
    corpo()->addWidget(DBGrid1, 1);
    resize(577, 379);
    move(112, 30);
}

void TTarvelisco0053_0::ativar()
{
    TelaOperacao::ativar();
    // Every activation resets the payment date to today and leaves the rest of the screen as it
    // was.
    Eddata->setText(relogio::hojeTexto());
}

void TTarvelisco0053_0::limparTela()
{
    // m_cont is emptied together with the grid, so Confirmar cannot settle a row that is no longer
    // shown.
    m_cont.clear();
    DBGrid1->setRowCount(0);
    for (QLabel *l : {Lbduplic, Lbvalor, Lbvenc, Lbpag, Lbparc, Lbstatus}) l->clear();
    Edcodcli->clear();
    Edcliente->clear();
    Eddata->setText(relogio::hojeTexto());
    Edcodcli->setFocus();
}

bool TTarvelisco0053_0::listar()
{
    // The grid is rebuilt from scratch on each call. The client code is compared as typed, and
    // only rows with STATUS NAO come back, so a row disappears from the list once it has been
    // paid.
    dados::Consulta q(operacao::banco(), QString::fromLatin1(faturas::kTabela));
    q.onde(QStringLiteral("CODCLI"), QStringLiteral("="), Edcodcli->text());
    q.onde(QStringLiteral("STATUS"), QStringLiteral("="), QStringLiteral("NAO"));
    q.ordenarPor(QStringLiteral("CONT"));
    q.abrir();
    DBGrid1->setRowCount(0);
    while (q.proximo()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        for (int col = 0; col < 6; ++col) {
            QString t = q.texto(QLatin1String(kCampos[col]));
            // Only the value column is reformatted as money; the other fields are shown as stored.
            if (col == 1) t = dinheiro::Reformatar(t);
            auto *item = new QTableWidgetItem(t);
            // CONT is carried hidden on column 0 under Qt::UserRole, and selecionar reads it back
            // from there.
            if (col == 0) item->setData(Qt::UserRole, q.texto(QStringLiteral("CONT")));
            DBGrid1->setItem(r, col, item);
        }
    }
    return DBGrid1->rowCount() > 0;
}

void TTarvelisco0053_0::selecionar(int linha)
{
    // Out-of-range rows, such as -1 when the current cell is cleared, are ignored and keep the
    // previous selection.
    if (linha < 0 || linha >= DBGrid1->rowCount()) return;
    m_cont = DBGrid1->item(linha, 0)->data(Qt::UserRole).toString();
    QLabel *lbs[] = {Lbduplic, Lbvalor, Lbvenc, Lbpag, Lbparc, Lbstatus};
    for (int col = 0; col < 6; ++col) lbs[col]->setText(DBGrid1->item(linha, col)->text());
    // Focus moves to the date so the payment date can be typed next.
    Eddata->setFocus();
}

void TTarvelisco0053_0::Btn_ConfPagClick()
{
    // After a payment, listar does not reset m_cont or the labels, so a second press sends the
    // same CONT again.
    if (m_cont.isEmpty() || Lbduplic->text().isEmpty()) {
        msg::duvida(u("Selecione a duplicata/fatura que será paga."));
        return;
    }
    // Data em branco ou impossível: nada é gravado.
    if (!campos::TextoParaData(Eddata->text()).isValid()) {
        msg::erro(campos::mensagemDataInvalida(Eddata->text()));
        Eddata->setFocus();
        return;
    }
    faturas::Baixa r;
    try {
        // A database error only shows its message and leaves the grid and labels unchanged.
        r = faturas::baixar(operacao::banco(), m_cont.toLongLong(), Eddata->text());
    } catch (const dados::ErroDados &e) {
        msg::aviso(e.mensagem());
        return;
    }
    // This result is what stops a second settlement of the same CONT.
    if (r == faturas::Baixa::JaPaga) {
        msg::aviso(u("Esta duplicata/fatura já foi paga."));
        return;
    }
    if (r == faturas::Baixa::Inexistente) {
        msg::aviso(u("Duplicata/fatura inexistente."));
        return;
    }
    // The labels show the new payment date and PG, while listar drops the paid row from the grid.
    Lbpag->setText(Eddata->text());
    Lbstatus->setText(QStringLiteral("PG"));
    listar();
}

void TTarvelisco0053_0::Btn_LimparClick() { limparTela(); }

void TTarvelisco0053_0::Btn_RetornarClick()
{
    // Retornar also clears the screen, so it reopens empty and ativar then sets today's date.
    limparTela();
    close();
}
