/*
 * Screen for issuing service orders stored in tbordem. The constructor builds the widgets
 * (montar), connects handlers (ligar), clears the fields and proposes the next free number
 * (limparTela), then enters browsing mode. In browsing mode no field is editable, and only the
 * toolbar actions for new, alter, delete, consult, clear and return are available. Field exits run
 * the pricing routines in servico, which read the screen through entrada and write results back
 * through escreverTextos. Gravar either includes a new order or, when m_carregado names a loaded
 * order, rewrites that order. Alterar and Excluir set OperacaoPendente and open screen
 * TTarvelisco0021_3. senhaCertaAlterar and excluirOrdem then carry the pending action on.
 */
#include "service/tarvelisco0021_0.h"

#include "nucleo/algarismos.h"
#include "common/campomascara.h"
#include "common/campos.h"
#include "common/inclusaonumerada.h"
#include "data/cursor.h"
#include "data/dinheiro.h"
#include "data/errodados.h"
#include "common/mensagens.h"
#include "service/parametrosordem.h"
#include "common/pesquisa.h"
#include "nucleo/relogio.h"
#include "service/ordemregistro.h"
#include "service/tarvelisco0021_3.h"
#include "service/tarvelisco0021_5.h"
#include "common/leiaute.h"
#include "common/sessao.h"
#include "common/telas.h"
#include "nucleo/textovalor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QVBoxLayout>

using servico::CampoValor;
using servico::InicioContagem;

namespace {

const QString kClasse = QStringLiteral("TTarvelisco0021_0");
// Key passed to both code lookups and to the order search.
const QString kChave = QStringLiteral("ordem_servico");
// Money text used to reset the value fields.
const QString kZero = QStringLiteral("0,00");

dados::BancoDados &banco() { return operacao::banco(); }


// Puts text t into combo c. An editable combo selects the exact match, or index -1, and then shows
// t as edit text. A read-only combo selects the match, or clears the selection when t is empty. A
// read-only combo given a text not in its list is made editable so the stored free text is still
// shown.
void comboTexto(QComboBox *c, const QString &t)
{
    const int i = c->findText(t, Qt::MatchExactly);
    if (c->isEditable()) {
        c->setCurrentIndex(i);
        c->setEditText(t);
    } else if (i >= 0 || t.isEmpty()) {
        c->setCurrentIndex(i);
    } else {
        c->setEditable(true);  // texto livre gravado por uma alteração
        c->setEditText(t);
    }
}

}  // namespace

TTarvelisco0021_0::TTarvelisco0021_0(QWidget *parent)
    : TelaOperacao(kClasse, QStringLiteral("Emissão da Ordem de Serviço (OS)"), parent)
{
    montar();
    ligar();
    // limparTela asks tbordem for the next number. Building the screen therefore reads the
    // database and may show a warning.
    limparTela();
    modoNavegacao();
}

TTarvelisco0021_0::~TTarvelisco0021_0() = default;

// ---------------------------------------------------------------- montagem

void TTarvelisco0021_0::montar()
{
    // Uppercase fields pass max straight to MaiusculasForcadas. Other fields get a length cap only
    // when max is positive.
    auto edit = [this](const char *nome, int max, bool maiusculas = true) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        if (maiusculas) campos::MaiusculasForcadas(e, max);
        else if (max > 0) campos::TamanhoMaximo(e, max);
        return e;
    };
    auto mascara = [this](const char *nome, const QString &m) {
        auto *e = new CampoMascara(m, this);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    auto caixa = [this](const char *nome, const QString &t = QString()) {
        auto *c = new QCheckBox(t, this);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    // NoInsert keeps typed text out of the item list. Index -1 starts the combo with no item
    // chosen. The inner line edit is uppercased and capped at max.
    auto combo = [this](const char *nome, const QStringList &itens, int max) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        c->setEditable(true);
        c->addItems(itens);
        c->setCurrentIndex(-1);
        c->setInsertPolicy(QComboBox::NoInsert);
        campos::MaiusculasForcadas(c->lineEdit(), max);
        return c;
    };
    // Money fields take six characters, are right-aligned and pass keys through FiltrarTeclaValor.
    auto dinheiro = [&](const char *nome) {
        QLineEdit *e = edit(nome, 6, false);
        e->setAlignment(Qt::AlignRight);
        leiaute::largura(e, 7);
        campos::FiltrarTeclaValor(e);
        return e;
    };

    // Controles na ordem de tabulação da tela.
    // Campos nunca digitados ficam sem limite: setText cortaria o que vem da tabela.
    Edatend = edit("Edatend", 0);
    Edcomanda = edit("Edcomanda", 10, false);
    // Accepts at most ten digits, matching the ten places used when the number is padded in
    // sairNumero and Btn_GravarClick.
    Edcomanda->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), Edcomanda));
    leiaute::largura(Edcomanda, 10);
    Rbord = caixa("Rbord");
    Rbord->setToolTip(QStringLiteral("Digitar o número da ordem"));
    Eddata = mascara("Eddata", QStringLiteral("!99/99/9999;1;_"));
    leiaute::largura(Eddata, 10);
    Edcodcli = edit("Edcodcli", 6);
    leiaute::largura(Edcodcli, 6);
    Edcliente = edit("Edcliente", 0);
    Btn_ConsCli = new QPushButton(QStringLiteral("C&onsultar"), this);
    Btn_ConsCli->setObjectName(QStringLiteral("Btn_ConsCli"));
    // O endereço do cliente tem 60 caracteres na tabela: com 50 ele sairia cortado.
    Edend = edit("Edend", 60);
    Edbairro = edit("Edbairro", 30);
    Edcid = edit("Edcid", 30);
    Eduf = combo("Eduf", campos::Estados(), 2);
    leiaute::largura(Eduf, 2);
    Edcep = mascara("Edcep", QStringLiteral("99999-999;1;_"));
    leiaute::largura(Edcep, 9);
    Edddd = edit("Edddd", 3);
    leiaute::largura(Edddd, 3);
    Edfone1 = edit("Edfone1", 10);
    Edlinha1 = combo("Edlinha1", campos::TiposTelefone(), 10);
    Edfone2 = edit("Edfone2", 10);
    Edlinha2 = combo("Edlinha2", campos::TiposTelefone(), 10);
    Rbtel = caixa("Rbtel", QStringLiteral("Imprimir telefones"));
    Edsolicit = edit("Edsolicit", 60);
    Edhora1 = mascara("Edhora1", QStringLiteral("!99:99;1;_"));
    Rbhora1 = new QRadioButton(this);
    Rbhora1->setObjectName(QStringLiteral("Rbhora1"));
    Edhora2 = mascara("Edhora2", QStringLiteral("!99:99;1;_"));
    Rbhora2 = new QRadioButton(this);
    Rbhora2->setObjectName(QStringLiteral("Rbhora2"));
    Edhora3 = mascara("Edhora3", QStringLiteral("!99:99;1;_"));
    Edhora4 = mascara("Edhora4", QStringLiteral("!99:99;1;_"));
    for (CampoMascara *h : {Edhora1, Edhora2, Edhora3, Edhora4}) leiaute::largura(h, 5);
    Edvalor = dinheiro("Edvalor");
    Rbvalor = caixa("Rbvalor", QStringLiteral("Valor fixo"));
    Edseguro = dinheiro("Edseguro");
    Edtaxap = dinheiro("Edtaxap");
    Edporc = dinheiro("Edporc");
    leiaute::largura(Edporc, 6);
    Edtotval = dinheiro("Edtotval");
    leiaute::largura(Edtotval, 8);
    Edcodmot = edit("Edcodmot", 6);
    leiaute::largura(Edcodmot, 6);
    Edmotoboy = edit("Edmotoboy", 0);
    Btn_ConsMot = new QPushButton(QStringLiteral("Co&nsultar"), this);
    Btn_ConsMot->setObjectName(QStringLiteral("Btn_ConsMot"));
    Edvalmot = dinheiro("Edvalmot");
    Rbvalmot = caixa("Rbvalmot", QStringLiteral("Valor digitado"));
    Edmar = edit("Edmar", 20);
    Edmod = edit("Edmod", 20);
    Edano = mascara("Edano", QStringLiteral("!9999/9999;1;_"));
    leiaute::largura(Edano, 9);
    Edplac = mascara("Edplac", campos::MascaraPlaca());
    leiaute::largura(Edplac, 8);
    Edveiculo = edit("Edveiculo", 40);
    Edplaca = edit("Edplaca", 10);
    leiaute::largura(Edplaca, 10);
    Cbpag = combo("Cbpag", {QStringLiteral("À VISTA"), QStringLiteral("FATURADO")}, 8);
    leiaute::largura(Cbpag, 8);
    Edpag = edit("Edpag", 10);
    Edobs = new QTextEdit(this);
    Edobs->setObjectName(QStringLiteral("Edobs"));
    Edobs->setAcceptRichText(false);
    Edobs->setTabChangesFocus(true);
    Edobs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Edobs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Edobs->setLineWrapMode(QTextEdit::NoWrap);
    Edobs->setMinimumHeight(90);
    // With NoFocus the consult buttons stay out of the tab order, and they are not auto-default.
    for (QPushButton *b : {Btn_ConsCli, Btn_ConsMot}) {
        b->setToolTip(QStringLiteral("Consultar dados"));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }

    // ---- leiaute: as linhas e larguras dos cadastros ----
    using I = leiaute::Item;
    // Each group box gets a grid whose column 1 stretches to absorb extra width.
    auto grupo = [this](const QString &titulo, QGridLayout **g) {
        auto *c = new QGroupBox(titulo, this);
        *g = leiaute::grade(c);
        (*g)->setColumnStretch(1, 1);
        return c;
    };
    auto t = [](const char *s) { return QString::fromUtf8(s); };
    QVBoxLayout *raiz = corpo();
    QGridLayout *g = nullptr;
    raiz->addWidget(grupo(QString(), &g));
    leiaute::linha(g, 0, {I{t("Atendente :"), Edatend, 1}, I{t("Ordem de Serviço  Nº.  :"), Edcomanda},
                               I{QString(), Rbord}, I{t("Data :"), Eddata}});
    leiaute::linha(g, 1, {I{t("Cliente :"), Edcodcli}, I{QString(), Edcliente, 1}, I{QString(), Btn_ConsCli}});
    leiaute::linha(g, 2, {I{t("Endereço :"), Edend, 1}});
    leiaute::linha(g, 3, {I{t("Bairro :"), Edbairro, 1}, I{t("Cidade :"), Edcid, 1}, I{t("Estado :"), Eduf},
                               I{t("CEP :"), Edcep}});
    leiaute::linha(g, 4, {I{t("Telefones :  DDD"), Edddd}, I{QString(), Edfone1}, I{QString(), Edlinha1},
                               I{t("Telefone 2 :"), Edfone2}, I{QString(), Edlinha2}, I{QString(), Rbtel}});
    leiaute::linha(g, 5, {I{t("Solicitante :"), Edsolicit, 1}});

    raiz->addWidget(grupo(t("Horários e valores"), &g));
    leiaute::linha(g, 0, {I{t("Hora saída :"), Edhora1}, I{QString(), Rbhora1}, I{t("Hora inicial :"), Edhora2},
                               I{QString(), Rbhora2}, I{t("Hora final :"), Edhora3}, I{t("Total de horas :"), Edhora4}});
    leiaute::linha(g, 1, {I{t("Valor :"), Edvalor}, I{QString(), Rbvalor}, I{t("Seguro :"), Edseguro},
                               I{t("Tx. Perim. :"), Edtaxap}, I{t("%"), Edporc}, I{t("Valor Total :"), Edtotval}});

    raiz->addWidget(grupo(t("Motorista e veículo"), &g));
    leiaute::linha(g, 0, {I{t("Motorista :"), Edcodmot}, I{QString(), Edmotoboy, 1}, I{QString(), Btn_ConsMot},
                               I{t("Valor :"), Edvalmot}, I{QString(), Rbvalmot}});
    leiaute::linha(g, 1, {I{t("Marca :"), Edmar, 1}, I{t("Modelo :"), Edmod, 1}, I{t("Ano :"), Edano},
                               I{t("Placa :"), Edplac}});
    leiaute::linha(g, 2, {I{t("Veículo :"), Edveiculo, 1}, I{t("Placa :"), Edplaca}});
    leiaute::linha(g, 3, {I{t("Forma pagto. :"), Cbpag}, I{t("-"), Edpag}});

    raiz->addWidget(new QLabel(t("Observação :"), this));
    raiz->addWidget(Edobs, 1);
    resize(900, 640);
}

void TTarvelisco0021_0::ligar()
{

    // Enter no código vazio abre a pesquisa; na observação depende da impressora.
    ligarCodigo(Edcodcli, Btn_ConsCli,
                {QStringLiteral("tbclientes"), QStringLiteral("CODCLI"), QStringLiteral("TTarvelisco0011_1"), kChave,
                 QStringLiteral("Código do cliente inexistente.")},
                [this](const dados::Cursor &c) { preencherCliente(c); }, Eddata, true);
    // Driver lookup follows the same pattern: a found driver fills the screen through
    // preencherMotorista, and focus goes on to Edveiculo.
    ligarCodigo(Edcodmot, Btn_ConsMot,
                {QStringLiteral("tbmotociclista"), QStringLiteral("COD"), QStringLiteral("TTarvelisco0012_1"), kChave,
                 QStringLiteral("Código do motorista inexistente.")},
                [this](const dados::Cursor &c) { preencherMotorista(c); }, Edveiculo, true);
    // An order picked in the search dialog is shown through mostrarOrdem.
    ligarPesquisa(QStringLiteral("TTarvelisco0021_1"), kChave, [this](const dados::Cursor &c) { mostrarOrdem(c); });
    campos::TeclaPropria(Edobs);
    // Key presses on the observation reach eventFilter, which hands them to teclaObservacao.
    Edobs->installEventFilter(this);
    campos::EnterComoTabNaTela(this);

    campos::aoSair(Edcomanda, [this] { sairNumero(); });
    campos::ValidarData(Eddata);
    // Each lambda captures its own field, so leaving Edhora2 validates Edhora2. Edhora4 is
    // computed and has no exit check.
    for (CampoMascara *h : {Edhora1, Edhora2, Edhora3}) campos::aoSair(h, [this, h] { sairHora(h); });
    campos::aoSair(Edvalor, [this] { sairValor(CampoValor::Valor); });
    campos::aoSair(Edseguro, [this] { sairValor(CampoValor::Seguro); });
    campos::aoSair(Edtaxap, [this] { sairValor(CampoValor::TaxaPerim); });
    campos::aoSair(Edporc, [this] { sairValor(CampoValor::Porcentagem); });
    campos::aoSair(Edvalmot, [this] { sairValor(CampoValor::ValorMotorista); });
    campos::aoSair(Cbpag, [this] { ajustarPagamento(); });
    // Both leaving Cbpag and any change to its text re-evaluate whether Edpag is editable.
    connect(Cbpag, &QComboBox::currentTextChanged, this, [this] { ajustarPagamento(); });

    connect(Rbhora1, &QRadioButton::clicked, this, [this] { escolherInicio(InicioContagem::Saida); });
    connect(Rbhora2, &QRadioButton::clicked, this, [this] { escolherInicio(InicioContagem::Inicial); });
    // Checking fixed value clears the start radios and makes Edvalor editable, but only while
    // Btn_Gravar is enabled.
    connect(Rbvalor, &QCheckBox::clicked, this, [this](bool ligado) {
        limparRadios();
        modoValor(ligado);
        // Seguro, taxa e porcentagem voltam na próxima saída de campo ou cálculo.
        if (ligado) Edtotval->setText(Edvalor->text());
    });
    // Edvalmot and Edcomanda follow their checkboxes, but only while Btn_Gravar is enabled.
    connect(Rbvalmot, &QCheckBox::clicked, this, [this](bool ligado) { habilitar(Edvalmot, ligado && Btn_Gravar->isEnabled()); });
    connect(Rbord, &QCheckBox::clicked, this, [this](bool ligado) { habilitar(Edcomanda, ligado && Btn_Gravar->isEnabled()); });

    // A observação tem no máximo 650 caracteres, também quando colada.
    connect(Edobs, &QTextEdit::textChanged, this, [this] {
        const QString t = Edobs->toPlainText();
        if (t.size() <= 650) return;
        // Blocking signals keeps setPlainText from re-entering this slot. For example, pasting 700
        // characters keeps the first 650.
        QSignalBlocker b(Edobs);
        Edobs->setPlainText(t.left(650));
        Edobs->moveCursor(QTextCursor::End);
    });
}

// ---------------------------------------------------------------- estados

void TTarvelisco0021_0::modoNavegacao()
{
    // Disables every line edit, combo and text edit. A line edit whose parent is a combo is
    // skipped and follows its combo instead.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QTextEdit *>(w))
            if (w->parent() && !qobject_cast<QComboBox *>(w->parent())) habilitar(w, false);
    }
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{Rbhora1, Rbhora2, Rbvalor, Rbvalmot, Rbtel, Rbord})
        b->setEnabled(false);
    // In browsing only these toolbar actions are available. Gravar and Cancelar are off.
    ToolBar1->habilitarSomente({BarraFerramentas::Novo, BarraFerramentas::Alterar, BarraFerramentas::Excluir,
                                BarraFerramentas::Consultar, BarraFerramentas::Limpar, BarraFerramentas::Retornar});
    Btn_ConsCli->setEnabled(false);
    Btn_ConsMot->setEnabled(false);
}

void TTarvelisco0021_0::modoEdicao()
{
    // Fields the user types in are opened for editing.
    for (QWidget *w : std::initializer_list<QWidget *>{Edcodcli, Eddata, Edend, Edbairro, Edcid, Edcep, Edddd, Eduf,
                                                       Edfone1, Edlinha1, Edfone2, Edlinha2, Edsolicit, Edhora1,
                                                       Edhora2, Edhora3, Edseguro, Edtaxap, Edporc, Edcodmot,
                                                       Edveiculo, Edplaca, Cbpag, Edpag, Edobs})
        habilitar(w, true);
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{Rbhora1, Rbhora2, Rbvalor, Rbvalmot, Rbtel, Rbord})
        b->setEnabled(true);
    // Fields filled from lookups or by calculation stay read-only: client name, driver data,
    // attendant, total hours and total value.
    for (QWidget *w : std::initializer_list<QWidget *>{Edcliente, Edmotoboy, Edmar, Edmod, Edano, Edplac, Edatend,
                                                       Edhora4, Edtotval})
        habilitar(w, false);
    // Optional fields follow their checkboxes, which were just re-enabled.
    habilitar(Edcomanda, Rbord->isChecked());
    habilitar(Edvalor, Rbvalor->isChecked());
    habilitar(Edvalmot, Rbvalmot->isChecked());
    ToolBar1->habilitarSomente({BarraFerramentas::Gravar, BarraFerramentas::Cancelar});
    Btn_ConsCli->setEnabled(true);
    Btn_ConsMot->setEnabled(true);
    // Runs last because it tests Btn_Gravar's state, which the toolbar call above has just set.
    ajustarPagamento();
}

// Edvalor is editable only for a fixed value, and only while Btn_Gravar is enabled.
void TTarvelisco0021_0::modoValor(bool fixo) { habilitar(Edvalor, fixo && Btn_Gravar->isEnabled()); }

// Os dois botões de início podem ficar ambos desmarcados.
void TTarvelisco0021_0::limparRadios()
{
    for (QRadioButton *r : {Rbhora1, Rbhora2}) {
        // An auto-exclusive radio cannot be unchecked directly, so exclusivity is lifted around
        // setChecked(false).
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

// With manterExclusao, used after a delete, the vehicle brand, model, year and plate, the
// perimeter rate, the percentage and three checkboxes are kept. Everything else returns to blank,
// zero money and today's date.
void TTarvelisco0021_0::limparTela(bool manterExclusao)
{
    // The attendant is always the session user, even before an order is loaded.
    Edatend->setText(sessao::usuario());
    QList<QLineEdit *> vazios{Edcomanda, Edcodcli, Edcliente, Edend, Edbairro, Edcid, Edddd, Edfone1, Edfone2,
                              Edcodmot, Edmotoboy, Edveiculo, Edplaca, Edpag, Edsolicit};
    if (!manterExclusao) vazios << Edmar << Edmod;
    for (QLineEdit *e : vazios) e->clear();
    if (!manterExclusao) {
        Edano->clear();
        Edplac->clear();
    }
    Edcep->clear();
    for (QComboBox *c : {Eduf, Edlinha1, Edlinha2, Cbpag}) comboTexto(c, QString());
    Edobs->clear();
    Eddata->setText(relogio::hojeTexto());
    for (CampoMascara *h : {Edhora1, Edhora2, Edhora3, Edhora4}) h->clear();
    for (QLineEdit *e : {Edvalor, Edseguro, Edtotval, Edvalmot}) e->setText(kZero);
    if (!manterExclusao) {
        Edtaxap->setText(kZero);
        Edporc->setText(QStringLiteral("0"));
    }
    m_valorServico = kZero;
    // An empty m_carregado makes the next Gravar an inclusion rather than an alteration.
    m_carregado.clear();
    limparRadios();
    Rbvalor->setChecked(false);
    if (!manterExclusao)
        for (QCheckBox *c : {Rbvalmot, Rbtel, Rbord}) c->setChecked(false);
    // Clears any rate bands left by an earlier calculation.
    m_faixas = servico::Faixas();
    OperacaoPendente.clear();
    QString erro;
    // The proposed number is kept in m_proposto. Btn_GravarClick allows renumbering only when the
    // number being saved still equals it. Any error text from proximoNumero is shown as a warning.
    m_proposto = ordem::proximoNumero(&erro);
    Edcomanda->setText(m_proposto);
    if (!erro.isEmpty()) msg::aviso(erro);
}

// ---------------------------------------------------------------- preço

servico::EntradaOrdem TTarvelisco0021_0::entrada() const
{
    // Collects the pricing input. When tbsenha has a record, it reads the limits MINIMOH, "50%1"
    // and "100%" from it. It also takes the screen's hours, values and choices, and the hourly
    // VALOR of the driver whose code matches Edcodmot exactly. tbsenha is opened again on every
    // call.
    servico::EntradaOrdem e;
    {
        dados::Cursor p(banco(), QStringLiteral("tbsenha"));
        p.abrir();
        if (p.temRegistro()) {
            e.parametros.minimoHoras = p.texto(QStringLiteral("MINIMOH"));
            e.parametros.limite50 = p.texto(QStringLiteral("50%1"));
            e.parametros.limite100 = p.texto(QStringLiteral("100%"));
        }
    }
    e.horaSaida = Edhora1->texto();
    e.horaInicial = Edhora2->texto();
    e.horaFinal = Edhora3->texto();
    e.totalHoras = Edhora4->texto();
    e.contarSaida = Rbhora1->isChecked();
    e.contarInicial = Rbhora2->isChecked();
    e.valorFixo = Rbvalor->isChecked();
    e.valor = Edvalor->text();
    e.seguro = Edseguro->text();
    e.taxaPerim = Edtaxap->text();
    e.porcentagem = Edporc->text();
    e.valorTotal = Edtotval->text();
    e.valorServico = m_valorServico;
    e.valorMotoristaDigitado = Rbvalmot->isChecked();
    e.valorMotorista = Edvalmot->text();
    // motoristaEncontrado stays false when no driver has exactly that code, for example when
    // Edcodmot is empty.
    if (auto m = operacao::registroExato(QStringLiteral("tbmotociclista"), Edcodmot->text())) {
        e.motoristaEncontrado = true;
        e.valorHoraMotorista = m->texto(QStringLiteral("VALOR"));
    }
    return e;
}

void TTarvelisco0021_0::escreverTextos(const servico::TextosTela &t)
{
    Edhora4->setText(t.totalHoras);
    Edvalor->setText(t.valor);
    Edseguro->setText(t.seguro);
    Edtaxap->setText(t.taxaPerim);
    Edporc->setText(t.porcentagem);
    Edtotval->setText(t.valorTotal);
    // m_valorServico is kept apart from the displayed fields and goes back into the next entrada
    // call.
    m_valorServico = t.valorServico;
    Edvalmot->setText(t.valorMotorista);
}

bool TTarvelisco0021_0::calcular(InicioContagem inicio)
{
    // On error the message is shown, false is returned and nothing on screen changes. On success
    // the texts and m_faixas are replaced.
    const servico::ResultadoOrdem r = servico::CalcularOrdem(entrada(), inicio);
    if (!r.erro.isEmpty()) {
        msg::erro(r.erro);
        return false;
    }
    escreverTextos(r.tela);
    m_faixas = r.faixas;
    return true;
}

void TTarvelisco0021_0::sairValor(CampoValor campo)
{
    const servico::ResultadoSaida r = servico::SairCampoValor(entrada(), campo);
    if (!r.erro.isEmpty()) {
        msg::erro(r.erro);
        // Maps the failed field back to its widget so focus returns to the field that was just
        // left.
        QLineEdit *w = campo == CampoValor::Valor         ? Edvalor
                       : campo == CampoValor::Seguro      ? Edseguro
                       : campo == CampoValor::TaxaPerim   ? Edtaxap
                       : campo == CampoValor::Porcentagem ? Edporc
                                                          : Edvalmot;
        campos::DevolverFoco(w);
        return;
    }
    escreverTextos(r.tela);
}

void TTarvelisco0021_0::sairHora(CampoMascara *campo)
{
    // An hour in the wrong form shows the message and sends focus back to the same field.
    const QString m = servico::ValidarHora(campo->texto());
    if (!m.isEmpty()) {
        msg::informacao(m, QString());
        campos::DevolverFoco(campo);
        return;
    }
    // Only when the final hour is left: if FinalAntesDoInicio says the final hour falls before the
    // start, a question is shown and the final hour is set to 24:00.
    if (campo == Edhora3 && servico::FinalAntesDoInicio(Edhora1->texto(), Edhora2->texto(), Edhora3->texto())) {
        msg::duvida(servico::MensagemOutraOrdem());
        Edhora3->setText(QStringLiteral("24:00"));
    }
}

void TTarvelisco0021_0::escolherInicio(InicioContagem inicio)
{
    // Choosing an hourly start turns the fixed value off before anything is checked.
    Rbvalor->setChecked(false);
    modoValor(false);
    // If servico rejects the choice, the message is shown and both radios are cleared, with no
    // calculation.
    const QString m = servico::ConferirEscolhaInicio(entrada(), inicio);
    if (!m.isEmpty()) {
        msg::duvida(m);
        limparRadios();
        return;
    }
    calcular(inicio);
}

// ---------------------------------------------------------------- cliente e motorista

void TTarvelisco0021_0::preencherCliente(const dados::Cursor &c)
{
    auto t = [&](const char *campo) { return c.texto(QLatin1String(campo)); };
    Edcodcli->setText(t("CODCLI"));
    Edcliente->setText(t("RAZAOSOCIAL"));
    Edend->setText(t("ENDERECO1"));
    Edbairro->setText(t("BAIRRO1"));
    Edcid->setText(t("CIDADE1"));
    comboTexto(Eduf, t("UF1"));
    Edcep->setText(t("CEP1"));
    Edddd->setText(t("DDD1"));
    Edfone1->setText(t("TELEFONE1_1"));
    comboTexto(Edlinha1, t("TIPOTEL1_1"));
    Edfone2->setText(t("TELEFONE1_2"));
    comboTexto(Edlinha2, t("TIPOTEL1_2"));
    // Em valor fixo o valor digitado fica; só a hora do cliente muda o valor.
    if (Rbvalor->isChecked()) {
        limparRadios();
        modoValor(true);
        Edvalor->setText(dinheiro::Reformatar(Edvalor->text()));
    } else {
        // Without a fixed value, Edvalor takes the client's VALOR, reformatted as money.
        Edvalor->setText(dinheiro::Reformatar(t("VALOR")));
    }
}

void TTarvelisco0021_0::preencherMotorista(const dados::Cursor &m)
{
    auto t = [&](const char *campo) { return m.texto(QLatin1String(campo)); };
    Edcodmot->setText(t("COD"));
    Edmotoboy->setText(t("NOME"));
    // A typed driver value is kept and reformatted. The field is re-enabled only while Btn_Gravar
    // is enabled. Otherwise the driver's own VALOR is used.
    if (Rbvalmot->isChecked()) {
        habilitar(Edvalmot, Btn_Gravar->isEnabled());
        Edvalmot->setText(dinheiro::Reformatar(Edvalmot->text()));
    } else {
        Edvalmot->setText(dinheiro::Reformatar(t("VALOR")));
    }
    // Brand, model, year and plate come from the driver record, overwriting any vehicle data kept
    // by limparTela(true).
    Edmar->setText(t("MARCA"));
    Edmod->setText(t("MODELO"));
    Edano->setText(t("ANO"));
    Edplac->setText(t("PLACA"));
}

void TTarvelisco0021_0::ajustarPagamento()
{
    // Edpag is editable for any payment text other than "À VISTA", including an empty one, but
    // only while Btn_Gravar is enabled.
    habilitar(Edpag, Btn_Gravar->isEnabled() && Cbpag->currentText() != QStringLiteral("À VISTA"));
}

// ---------------------------------------------------------------- teclas

bool TTarvelisco0021_0::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Every key press on Edobs is decided by teclaObservacao. Other events go to the base
        // filter.
        if (o == Edobs) return teclaObservacao(k);
    }
    return Tela::eventFilter(o, e);
}

// Para a matricial a observação é um parágrafo só (Enter anda); para jato de
// tinta cabem oito linhas. Apagar e mover continuam livres com o limite
// atingido, para o usuário poder corrigir o texto.
bool TTarvelisco0021_0::teclaObservacao(QKeyEvent *k)
{
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Only Enter or a printable first character counts as writing. Arrows, Backspace and Delete
    // are never blocked.
    const bool escreve = enter || (!k->text().isEmpty() && k->text().at(0).isPrint());
    if (!escreve) return false;
    // IMPRESSORA is read from tbsenha on every writing key. "False" is the value the text screen
    // saves for Matricial.
    const QString impressora = parametros::ler(QStringLiteral("IMPRESSORA"));
    if (impressora == QLatin1String("False")) {
        if (!enter) return false;
        campos::AvancarFoco(Edobs);
        return true;
    }
    // More than seven blocks means eight lines are already there. Any further writing key, a
    // printable one too, is consumed after the message.
    if (Edobs->document()->blockCount() > 7) {
        msg::duvida(QStringLiteral("Excedido a quantidade maxima de linhas permitido."));
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- número

void TTarvelisco0021_0::sairNumero()
{
    // Leaving an empty number changes nothing.
    if (Edcomanda->text().isEmpty()) return;
    const QString numero = algarismos::comZeros(Edcomanda->text(), 10);
    Edcomanda->setText(numero);
    // An existing number is not reused: the stored order is shown and the screen returns to
    // browsing.
    if (auto o = ordem::ler(numero)) {
        msg::duvida(QStringLiteral("Número da ordem de serviço já existente."));
        mostrarOrdem(*o);
        return;
    }
    // limparTela resets everything typed and writes the proposed number. The chosen number is then
    // written back and locked.
    limparTela();
    Edcomanda->setText(numero);
    habilitar(Edcomanda, false);
    Btn_Novo->setText(QStringLiteral("&Novo"));
    Btn_Novo->setToolTip(QStringLiteral("Inclusão de dados"));
}

// ---------------------------------------------------------------- mostrar

void TTarvelisco0021_0::mostrarOrdem(const dados::Cursor &o)
{
    // Fills the screen from an order record and leaves it in browsing with printing enabled.
    auto t = [&](const char *campo) { return o.texto(QLatin1String(campo)); };
    Edcomanda->setText(t("COMANDA"));
    Edcodcli->setText(t("CODCLI"));
    Edcliente->setText(t("CLIENTE"));
    {
        // Endereço e telefones vêm do cadastro atual do cliente.
        if (auto c = operacao::registroExato(QStringLiteral("tbclientes"), t("CODCLI"))) {
            auto tc = [&](const char *campo) { return c->texto(QLatin1String(campo)); };
            Edend->setText(tc("ENDERECO1"));
            Edbairro->setText(tc("BAIRRO1"));
            Edcid->setText(tc("CIDADE1"));
            comboTexto(Eduf, tc("UF1"));
            Edcep->setText(tc("CEP1"));
            Edddd->setText(tc("DDD1"));
            Edfone1->setText(tc("TELEFONE1_1"));
            comboTexto(Edlinha1, tc("TIPOTEL1_1"));
            Edfone2->setText(tc("TELEFONE1_2"));
            comboTexto(Edlinha2, tc("TIPOTEL1_2"));
        }
    }
    Edsolicit->setText(t("SOLICITANTE"));
    Edhora1->setText(t("HORA1"));
    Edhora2->setText(t("HORA2"));
    Edhora3->setText(t("HORA3"));
    Edhora4->setText(t("HORA4"));
    Edvalor->setText(dinheiro::Reformatar(t("VALOR")));
    Edseguro->setText(dinheiro::Reformatar(t("SEGURO")));
    Edtaxap->setText(dinheiro::Reformatar(t("TAXAPERIM")));
    Edporc->setText(dinheiro::Reformatar(t("PORCTAXA")));
    Edtotval->setText(dinheiro::Reformatar(t("TOTVAL")));
    // m_valorServico starts from the stored VALOR, as reformatted.
    m_valorServico = Edvalor->text();
    Rbvalor->setChecked(t("PACOTE1") == QLatin1String("True"));
    Edcodmot->setText(t("CODMOT"));
    Edmotoboy->setText(t("MOTOBOY"));
    Edvalmot->setText(dinheiro::Reformatar(t("VALMOT")));
    // Unless PACOTE2 is "True", the driver value comes from the current driver record. When no
    // driver matches, the stored VALMOT stays.
    if (t("PACOTE2") != QLatin1String("True")) {
        Rbvalmot->setChecked(false);
        if (auto m = operacao::registroExato(QStringLiteral("tbmotociclista"), t("CODMOT")))
            Edvalmot->setText(dinheiro::Reformatar(m->texto(QStringLiteral("VALOR"))));
    } else {
        Rbvalmot->setChecked(true);
    }
    Edmar->setText(t("MARCA"));
    Edmod->setText(t("MODELO"));
    Edano->setText(t("ANO"));
    Edplac->setText(t("PLACAM"));
    Edveiculo->setText(t("VEICULO"));
    Edplaca->setText(t("PLACA"));
    comboTexto(Cbpag, t("PAGAMENTO"));
    Edpag->setText(t("DESCPAG"));
    Edobs->setPlainText(t("OBSERVACAO"));
    Edatend->setText(t("ATENDENTE"));
    Eddata->setText(t("DATA"));
    // Recording the loaded number makes a later Gravar alter this order instead of including a new
    // one.
    m_carregado = t("COMANDA");
    limparRadios();
    m_faixas = servico::Faixas();
    modoNavegacao();
    Btn_Imprimir->setEnabled(true);
}

// ---------------------------------------------------------------- botões

void TTarvelisco0021_0::Btn_NovoClick()
{
    limparTela();
    Cbpag->setEditable(false);  // na inclusão só os dois itens
    // No payment is chosen at the start. Btn_GravarClick saves an empty choice as FATURADO.
    Cbpag->setCurrentIndex(-1);
    modoEdicao();
    Edcodcli->setFocus();
}

void TTarvelisco0021_0::Btn_GravarClick()
{
    // O número é a chave da ordem: sem ele nada é gravado.
    if (Edcomanda->text().trimmed().isEmpty()) {
        msg::aviso(QStringLiteral("Informe o número da ordem de serviço."));
        return;
    }
    // Na alteração o número é o da ordem carregada: a chave não muda.
    Edcomanda->setText(m_carregado.isEmpty() ? algarismos::comZeros(Edcomanda->text().trimmed(), 10) : m_carregado);
    // Prices are recomputed from the screen. On error the message is shown and nothing is written.
    const servico::ResultadoGravacao g = servico::PrepararGravacao(entrada());
    if (!g.erro.isEmpty()) {
        msg::erro(g.erro);
        return;
    }
    escreverTextos(g.tela);
    m_faixas = g.faixas;
    // An empty date is filled with today's date before the fields are collected.
    if (Eddata->vazio()) Eddata->setText(relogio::hojeTexto());

    const servico::CamposPrecoOrdem &p = g.campos;
    // An empty payment is stored as "FATURADO".
    const QString pagamento = Cbpag->currentText().isEmpty() ? QStringLiteral("FATURADO") : Cbpag->currentText();
    const std::pair<const char *, QString> campos[] = {
        {"COMANDA", Edcomanda->text()}, {"CODCLI", Edcodcli->text()}, {"CLIENTE", Edcliente->text()},
        {"SOLICITANTE", Edsolicit->text()}, {"HORA1", p.hora1}, {"HORA2", p.hora2}, {"HORA3", p.hora3},
        {"HORA4", p.hora4}, {"VALOR", p.valor}, {"SEGURO", p.seguro}, {"TAXAPERIM", p.taxaPerim},
        {"PORCTAXA", p.porcTaxa}, {"TOTVAL", p.totVal}, {"PACOTE1", p.pacote1}, {"PACOTE2", p.pacote2},
        {"TOTHORN", p.totHorN}, {"TOTHOR50", p.totHor50}, {"TOTHOR100", p.totHor100}, {"VALORN", p.valorN},
        {"VALOR50", p.valor50}, {"VALOR100", p.valor100}, {"VALMOT", p.valMot}, {"TOTVALMOT", p.totValMot},
        {"TOTTAXA", p.totTaxa}, {"CODMOT", Edcodmot->text()}, {"MOTOBOY", Edmotoboy->text()},
        {"MARCA", Edmar->text()}, {"MODELO", Edmod->text()}, {"ANO", Edano->texto()}, {"PLACAM", Edplac->texto()},
        {"VEICULO", Edveiculo->text()}, {"PLACA", Edplaca->text()}, {"PAGAMENTO", pagamento},
        {"DESCPAG", Edpag->text()}, {"OBSERVACAO", Edobs->toPlainText()}, {"ATENDENTE", sessao::usuario()},
        {"DATA", Eddata->texto()},
    };

    ordem::Campos registro;
    // The field list keeps the order of the array above.
    for (const auto &c : campos) registro.append({QLatin1String(c.first), c.second});
    ordem::Gravacao g2 = ordem::Gravacao::Ok;
    // The requested number is kept to compare with the number incluir actually wrote.
    const QString pedido = Edcomanda->text();
    QString gravado = pedido;
    try {
        // "&Novo" só inclui, e só o número que ele propôs muda quando outra
        // estação o toma; "&Alterar" só regrava a ordem que carregou.
        g2 = m_carregado.isEmpty() ? ordem::incluir(registro, pedido == m_proposto, &gravado)
                                   : ordem::alterar(m_carregado, registro);
    } catch (const dados::ErroDados &e) {
        // Texto que a tabela recusa (data impossível): nada gravado, a tela fica como está.
        msg::erro(e.mensagem());
        return;
    }
    switch (g2) {
    case ordem::Gravacao::Ok:
        break;
    case ordem::Gravacao::JaExiste:
        msg::duvida(QStringLiteral("Número da ordem de serviço já existente."));
        return;
    case ordem::Gravacao::Inexistente:
        msg::aviso(QStringLiteral("Ordem de serviço inexistente."));
        return;
    case ordem::Gravacao::Travado:
        msg::aviso(QStringLiteral("Este registro está sendo alterado por outro usuário."));
        return;
    }
    // After success the screen shows the number actually written. Recording it makes the next
    // Gravar alter this order.
    Edcomanda->setText(gravado);
    m_carregado = gravado;
    modoNavegacao();
    Btn_Imprimir->setEnabled(true);
    // Told both numbers, so it can tell the user when the order went in under another number.
    operacao::avisarNumeroTrocado(pedido, gravado, QStringLiteral("esta ordem foi gravada"));
}

void TTarvelisco0021_0::Btn_CancelClick()
{
    // Browsing is set before limparTela, so its proposed number lands in a disabled field.
    modoNavegacao();
    limparTela();
}

void TTarvelisco0021_0::Btn_LimparClick() { Btn_CancelClick(); }

void TTarvelisco0021_0::Btn_RetornarClick()
{
    limparTela();
    modoNavegacao();
    // Any lock taken by Alterar is released before the screen closes.
    liberarTrava();
    close();
}

void TTarvelisco0021_0::Btn_ConsultarClick()
{
    limparTela();
    // The screen is cleared first, so an order picked in the search fills a blank screen.
    pesquisa::AbrirPesquisa(QStringLiteral("TTarvelisco0021_1"), kChave);
}

void TTarvelisco0021_0::Btn_AlterarClick()
{
    if (!exigirSelecao(Edcomanda, QStringLiteral("Selecione o registro que será alterado."))) return;
    // Só a ordem de número exatamente igual: a mais próxima seria outra.
    liberarTrava();
    ordem::Gravacao motivo;
    // The trimmed number must match an order exactly. A missing or locked order gets its own
    // warning.
    auto o = ordem::travar(Edcomanda->text().trimmed(), &motivo);
    if (!o) {
        msg::aviso(motivo == ordem::Gravacao::Travado ? QStringLiteral("Este registro está sendo alterado por outro usuário.")
                                                      : QStringLiteral("Ordem de serviço inexistente."));
        return;
    }
    // The lock is held in m_trava until liberarTrava runs.
    m_trava = std::move(o);
    OperacaoPendente = QStringLiteral("Alterar");
    // The pending operation is finished from screen TTarvelisco0021_3, which is shown with its
    // field cleared and focused.
    if (auto *s = telas::buscar<TTarvelisco0021_3>(QStringLiteral("TTarvelisco0021_3"))) {
        s->exibir();
        s->limparEFocar();
    }
}

void TTarvelisco0021_0::Btn_ExcluirClick()
{
    if (!exigirSelecao(Edcomanda, QStringLiteral("Selecione o registro que será excluído"))) return;
    // Excluir takes no lock here. excluirOrdem reads the order again by its exact number.
    OperacaoPendente = QStringLiteral("Excluir");
    if (auto *s = telas::buscar<TTarvelisco0021_3>(QStringLiteral("TTarvelisco0021_3"))) {
        s->exibir();
        s->limparEFocar();
    }
}

void TTarvelisco0021_0::Btn_ImprimirClick()
{
    if (Edcomanda->text().isEmpty()) {
        msg::aviso(QStringLiteral("Ordem de serviço inexistente."));
        return;
    }
    // The print dialog opens over this screen only when a number is shown.
    if (auto *d = telas::buscar<TTarvelisco0021_5>(QStringLiteral("TTarvelisco0021_5"))) d->mostrar(this);
}

void TTarvelisco0021_0::liberarTrava()
{
    // cancelar drops the edit lock before the cursor is freed.
    if (!m_trava) return;
    m_trava->cancelar();
    m_trava.reset();
}

void TTarvelisco0021_0::senhaCertaAlterar()
{
    // The lock is released before editing. ordem::alterar takes its own lock when Gravar runs.
    liberarTrava();
    exibir();
    modoEdicao();
    Cbpag->setEditable(true);  // na alteração o pagamento aceita texto livre
    Edcodcli->setFocus();
}

bool TTarvelisco0021_0::excluirOrdem()
{
    try {
        // Deletes the order whose number matches the trimmed text exactly. A database error is
        // shown and reported as false.
        if (!ordem::excluir(Edcomanda->text().trimmed())) {
            msg::aviso(QStringLiteral("Ordem de serviço inexistente."));
            return false;
        }
    } catch (const dados::ErroDados &e) {
        msg::erro(e.mensagem());
        return false;
    }
    // limparTela(true) keeps the vehicle data, rate, percentage and checkboxes for the next order.
    limparTela(true);
    modoNavegacao();
    return true;
}
