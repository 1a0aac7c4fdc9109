/*
 * Builds the "Tipos de Impressão" dialog and its registry-listing subclass, then hands the user's
 * choice to a report engine. TDialogoImpressao lays out a toolbar, a date label and an empty
 * m_extras area for subclass controls, followed by the printer-type group and the path field.
 * Printing checks the type and path, then fills a Contexto through lerDados and the virtual
 * prepararContexto. It passes that context to the graphic, HTML or dot-matrix engine.
 * TDialogoCadastro adds full, date-range and code-range modes and an ordering combo, validates
 * them, and builds a cursor and a filtered query whose rows become ctx.linhas. dialogoCadastro
 * keeps one lazily created instance per registry, which is deleted when the application quits.
 */
#include "output/dialogoimpressao.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "common/iconepadrao.h"
#include "data/consulta.h"
#include "data/cursor.h"
#include "common/acessodados.h"
#include "data/fontedados.h"
#include "nucleo/formatacao.h"
#include "output/impdeskjet.h"
#include "output/imphtml.h"
#include "output/impmatricial.h"
#include "common/mensagens.h"
#include "nucleo/relogio.h"
#include "common/telas.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace saida {

namespace {

// Creates a named tool button with its text under the icon and adds it to the toolbar, which
// becomes its parent.
QToolButton *botao(QToolBar *barra, const char *nome, const QString &texto, const QString &dica, QStyle::StandardPixmap p)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setIcon(iconePadrao(p));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->addWidget(b);
    return b;
}

// Works on a copy of the widget's font, because font() returns it by value, then sets it back.
void negrito(QWidget *w, bool sim)
{
    QFont f = w->font();
    f.setBold(sim);
    w->setFont(f);
}

// Button ids are indexes into this list (0 graphic, 1 dot-matrix, 2 HTML, 3 file) even when HTML
// is left out. tipoEscolhido therefore depends on ids, not on display order.
const QStringList kTipos4{QStringLiteral("Jato de Tinta ou LaserJet"), QStringLiteral("Matricial"),
                          QStringLiteral("HTML"), QStringLiteral("Criar um Arquivo")};

// When acesso::entregue() is true, the path is resolved through the data source; otherwise it is
// used as given. Either way it is returned with native separators.
QString caminhoDados(const QString &relativo)
{
    return QDir::toNativeSeparators(acesso::entregue() ? acesso::fonte().caminho(relativo) : relativo);
}

}  // namespace

// The flag set shows a title bar with minimize and maximize buttons but no close button, so the
// user leaves through Btn_Retornar.
TDialogoImpressao::TDialogoImpressao(const Membro &membro, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      m_membro(membro)
{
    setObjectName(membro.classe);
    setWindowTitle(QStringLiteral("Tipos de Impressão"));
    // Registrado pelo nome da classe, como as telas: é achado pelos roteiros.
    telas::registrar(this);

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    Btn_Limpar = botao(ToolBar1, "Btn_Limpar", QStringLiteral("&Limpar"), QStringLiteral("Limpar campos"),
                       QStyle::SP_DialogResetButton);
    Btn_Imprimir = botao(ToolBar1, "Btn_Imprimir", QStringLiteral("&Imprimir"), QStringLiteral("Imprimir relatório"),
                         QStyle::SP_DialogApplyButton);
    Btn_Retornar = botao(ToolBar1, "Btn_Retornar", QStringLiteral("&Retornar"), QStringLiteral("Retornar ao menu"),
                         QStyle::SP_ArrowBack);
    Lbdata = new QLabel(this);
    Lbdata->setObjectName(QStringLiteral("Lbdata"));
    Lbdata->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    negrito(Lbdata, true);
    topo->addWidget(ToolBar1);
    topo->addStretch();
    topo->addWidget(Lbdata);
    raiz->addLayout(topo);

    // An empty layout between the toolbar and the type group; subclasses add their own controls to
    // it.
    m_extras = new QVBoxLayout;
    raiz->addLayout(m_extras);

    Edtip = new QGroupBox(QStringLiteral("    Tipo de Impressora :    "), this);
    Edtip->setObjectName(QStringLiteral("Edtip"));
    auto *grade = new QGridLayout(Edtip);
    m_tipos = new QButtonGroup(this);
    int n = 0;
    // n counts only the buttons shown and lays them out two per row. Without HTML, "Criar um
    // Arquivo" keeps id 3 but gets objectName Edtip_2 and sits in cell (1,0).
    for (const QString &t : kTipos4) {
        if (!membro.quatroTipos && t == QLatin1String("HTML")) continue;
        auto *rb = new QRadioButton(t, Edtip);
        rb->setObjectName(QStringLiteral("Edtip_%1").arg(n));
        m_tipos->addButton(rb, int(kTipos4.indexOf(t)));
        grade->addWidget(rb, n / 2, n % 2);
        ++n;
    }
    raiz->addWidget(Edtip);

    Label5 = new QLabel(QStringLiteral("Informe o Caminho aonde o arquivo deve ser gerado e o nome :"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    raiz->addWidget(Label5);
    auto *linhaCam = new QHBoxLayout;
    Edcam = new QLineEdit(this);
    Edcam->setObjectName(QStringLiteral("Edcam"));
    Edcam->setMinimumWidth(380);
    Btn_Caminho = new QToolButton(this);
    Btn_Caminho->setObjectName(QStringLiteral("Btn_Caminho"));
    Btn_Caminho->setToolTip(QStringLiteral("Localizar Diretório"));
    Btn_Caminho->setCursor(Qt::PointingHandCursor);
    Btn_Caminho->setIcon(iconePadrao(QStyle::SP_DirOpenIcon));
    linhaCam->addWidget(Edcam);
    linhaCam->addWidget(Btn_Caminho);
    raiz->addLayout(linhaCam);
    enterComoTab(Edcam);

    // A impressão lê as tabelas: falha de dados vira mensagem, e o diálogo
    // continua usável.
    campos::AoClicarSemSaida(Btn_Limpar, this, [this] { Btn_LimparClick(); });
    campos::AoClicarSemSaida(Btn_Imprimir, this, [this] { Btn_ImprimirClick(); });
    campos::AoClicarSemSaida(Btn_Retornar, this, [this] { Btn_RetornarClick(); });
    campos::AoClicarSemSaida(Btn_Caminho, this, [this] { Btn_CaminhoClick(); });
    // idClicked fires on user clicks and on click(), so escolherTipo also runs EdtipClick.
    connect(m_tipos, &QButtonGroup::idClicked, this, &TDialogoImpressao::EdtipClick);

    // During construction, virtual calls reach only this class anyway. The subclass constructor
    // runs its own LimparDialogo once its controls exist.
    TDialogoImpressao::LimparDialogo();
}

// Registration is undone here so the registry never keeps a destroyed dialog.
TDialogoImpressao::~TDialogoImpressao() { telas::esquecer(this); }

TipoImpressao TDialogoImpressao::tipoEscolhido() const
{
    // checkedId() is -1 when no button is checked, and that maps to Nenhum.
    switch (m_tipos->checkedId()) {
    case 0: return TipoImpressao::Grafico;
    case 1: return TipoImpressao::Matricial;
    case 2: return TipoImpressao::Html;
    case 3: return TipoImpressao::Arquivo;
    default: return TipoImpressao::Nenhum;
    }
}

void TDialogoImpressao::escolherTipo(TipoImpressao t)
{
    // Any other value, Nenhum included, maps to id 3. If that id has no button, as with id 2 when
    // HTML is hidden, nothing is clicked.
    const int id = t == TipoImpressao::Grafico ? 0 : t == TipoImpressao::Matricial ? 1 : t == TipoImpressao::Html ? 2 : 3;
    if (QAbstractButton *b = m_tipos->button(id)) b->click();
}

QString TDialogoImpressao::caminhoPadrao() const { return caminhoDados(m_membro.caminhoPadrao); }

// Always puts the default path back, discarding any edit. When locked, the path is shown in bold
// and the folder button is disabled.
void TDialogoImpressao::caminhoNoPadrao(bool habilitado)
{
    Edcam->setText(caminhoPadrao());
    Edcam->setEnabled(habilitado);
    negrito(Edcam, !habilitado);
    Btn_Caminho->setEnabled(habilitado);
}

void TDialogoImpressao::LimparDialogo()
{
    // Grupo exclusivo não desmarca sozinho: solta a exclusão por um instante.
    m_tipos->setExclusive(false);
    for (QAbstractButton *b : m_tipos->buttons()) b->setChecked(false);
    m_tipos->setExclusive(true);
    caminhoNoPadrao(false);
}

void TDialogoImpressao::EdtipClick()
{
    const TipoImpressao t = tipoEscolhido();
    // The path is editable for a file, and for HTML unless the member sets htmlSemCaminho. Graphic
    // and dot-matrix keep the default locked.
    const bool arquivo = t == TipoImpressao::Arquivo || (t == TipoImpressao::Html && !m_membro.htmlSemCaminho);
    caminhoNoPadrao(arquivo);
    if (arquivo) Edcam->setFocus();
}

void TDialogoImpressao::Btn_CaminhoClick()
{
    const QString atual = Edcam->text();
    const QFileInfo fi(atual);
    QString inicio;
    if (fi.isDir())
        inicio = atual;
    else if (fi.dir().exists())
        inicio = fi.dir().path();
    const QString pasta = msg::escolherPasta(this, QStringLiteral("Selecione a Pasta - [Banco de Dados]"), inicio);
    if (!pasta.isEmpty()) Edcam->setText(QDir::toNativeSeparators(pasta));
    Edcam->selectAll();
    Edcam->setFocus();
}

// The origin screen is recorded first so fecharDialogo can bring it back. The dialog is cleared
// and made application-modal before it is shown.
void TDialogoImpressao::mostrarSobre(QWidget *origem)
{
    definirTelaOrigem(origem);
    LimparDialogo();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    FormActivate();
}

void TDialogoImpressao::Btn_RetornarClick()
{
    LimparDialogo();
    close();
}

// Base version; TDialogoCadastro replaces it with its own mode checks.
void TDialogoImpressao::Btn_ImprimirClick()
{
    if (tipoEscolhido() == TipoImpressao::Nenhum) {
        msg::aviso(QStringLiteral("Informe qual o tipo de impressão que deseja imprimir."));
        return;
    }
    DespacharImpressao();
}

// Base hook does nothing, so ctx.linhas stays null and the engines get no row source from this
// dialog.
void TDialogoImpressao::prepararContexto(Contexto &) {}

void TDialogoImpressao::DespacharImpressao()
{
    const TipoImpressao tipo = tipoEscolhido();
    if (tipo == TipoImpressao::Nenhum) {
        msg::aviso(QStringLiteral("Informe qual o tipo de impressão que deseja."));
        return;
    }
    // An empty path is refused only for the file type; the HTML engine receives the text as it is.
    if (tipo == TipoImpressao::Arquivo && Edcam->text().isEmpty()) {
        msg::aviso(QStringLiteral("Informe o caminho aonde deve ser gravado e o nome do arquivo."));
        Edcam->setFocus();
        return;
    }
    Contexto ctx;
    ctx.tipo = tipo;
    // Stored with forward slashes, whatever separators the field shows.
    ctx.caminho = QDir::fromNativeSeparators(Edcam->text());
    lerDados(ctx, acesso::fonte());
    ctx.fecharDados = [this] { fecharDados(); };
    ctx.fecharDialogo = [this] {
        close();
        if (m_origem) {
            m_origem->show();
            m_origem->activateWindow();
        }
    };
    // Runs after the callbacks are set, so a subclass can still change any field of ctx.
    prepararContexto(ctx);
    switch (tipo) {
    case TipoImpressao::Grafico: ImpDeskJet::ImprimirRelatorio(m_membro.chave, ctx); break;
    case TipoImpressao::Html: ImpHtml::ImprimirRelatorio(m_membro.chave, ctx); break;
    // Covers Matricial and Arquivo, because Nenhum has already returned above.
    default: ImpMatricial::ImprimirRelatorio(m_membro.chave, ctx); break;
    }
}

void TDialogoImpressao::FormActivate() { Lbdata->setText(relogio::hojeTexto()); }

void TDialogoImpressao::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // Refreshes the date label each time the dialog becomes the active window.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TDialogoImpressao::enterComoTab(QWidget *w) { w->installEventFilter(this); }

// The filter is installed only through enterComoTab. On those widgets, Return and Enter move focus
// and are consumed; every other event goes on as usual.
bool TDialogoImpressao::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ------------------------------------------------------------- cadastros

TDialogoCadastro::TDialogoCadastro(const Membro &m, const QString &tabela, const QString &campoChave,
                                   const QVector<Ordem> &ordens, QWidget *parent)
    : TDialogoImpressao(m, parent), m_tabela(tabela), m_chave(campoChave), m_ordens(ordens)
{
    // The base constructor has already run its own LimparDialogo by now, and m_extras is ready for
    // these controls.
    auto *modos = new QHBoxLayout;
    Ed1 = new QRadioButton(QStringLiteral("Completo"), this);
    Ed2 = new QRadioButton(QStringLiteral("por Período"), this);
    Ed3 = new QRadioButton(QStringLiteral("por Intervalos"), this);
    Ed1->setObjectName(QStringLiteral("Ed1"));
    Ed2->setObjectName(QStringLiteral("Ed2"));
    Ed3->setObjectName(QStringLiteral("Ed3"));
    // A separate group keeps choosing a mode from unchecking the printer type.
    auto *grupoModos = new QButtonGroup(this);  // separado de Edtip
    grupoModos->addButton(Ed1);
    grupoModos->addButton(Ed2);
    grupoModos->addButton(Ed3);
    modos->addWidget(Ed1);
    modos->addWidget(Ed2);
    modos->addWidget(Ed3);
    modos->addStretch();
    m_extras->addLayout(modos);

    auto *grade = new QGridLayout;
    auto rotulo = [this](const char *nome, const QString &t) {
        auto *l = new QLabel(t, this);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    auto edicao = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        enterComoTab(e);
        return e;
    };
    // Datas com a máscara das telas ("  /  /    " vazia) e a conferência de
    // data na saída do campo.
    auto data = [this](const char *nome) {
        auto *e = CampoMascara::data(QLatin1String(nome), this);
        enterComoTab(e);
        campos::ValidarData(e);
        return e;
    };
    Label1 = rotulo("Label1", QStringLiteral("De :"));
    Eddata1 = data("Eddata1");
    Label2 = rotulo("Label2", QStringLiteral("Até :"));
    Eddata2 = data("Eddata2");
    Label3 = rotulo("Label3", QStringLiteral("Código de :"));
    Edcod1 = edicao("Edcod1");
    Label4 = rotulo("Label4", QStringLiteral("Até :"));
    Edcod2 = edicao("Edcod2");
    // Codes are limited to six characters.
    for (QLineEdit *c : {Edcod1, Edcod2}) campos::TamanhoMaximo(c, 6);
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(Eddata1, 0, 1);
    grade->addWidget(Label2, 0, 2);
    grade->addWidget(Eddata2, 0, 3);
    grade->addWidget(Label3, 1, 0);
    grade->addWidget(Edcod1, 1, 1);
    grade->addWidget(Label4, 1, 2);
    grade->addWidget(Edcod2, 1, 3);
    Label6 = rotulo("Label6", QStringLiteral("Ordenar por :"));
    Ed_Ord = new QComboBox(this);
    Ed_Ord->setObjectName(QStringLiteral("Ed_Ord"));
    for (const Ordem &o : ordens) Ed_Ord->addItem(o.item);
    // No ordering is preselected, and index -1 makes montarConsulta sort by the key.
    Ed_Ord->setCurrentIndex(-1);
    grade->addWidget(Label6, 2, 0);
    grade->addWidget(Ed_Ord, 2, 1, 1, 3);
    m_extras->addLayout(grade);

    connect(Ed1, &QRadioButton::clicked, this, &TDialogoCadastro::Ed1Click);
    connect(Ed2, &QRadioButton::clicked, this, &TDialogoCadastro::Ed2Click);
    connect(Ed3, &QRadioButton::clicked, this, &TDialogoCadastro::Ed3Click);

    setTabOrder(Ed1, Ed2);
    setTabOrder(Ed2, Ed3);
    setTabOrder(Ed3, Eddata1);
    setTabOrder(Eddata1, Eddata2);
    setTabOrder(Eddata2, Edcod1);
    setTabOrder(Edcod1, Edcod2);
    setTabOrder(Edcod2, Ed_Ord);
    // Runs the full clearing now that the subclass controls exist.
    TDialogoCadastro::LimparDialogo();
}

TDialogoCadastro::~TDialogoCadastro() = default;

void TDialogoCadastro::datasHoje()
{
    Eddata1->setText(relogio::hojeTexto());
    Eddata2->setText(relogio::hojeTexto());
}

void TDialogoCadastro::LimparDialogo()
{
    TDialogoImpressao::LimparDialogo();
    if (!Ed1) return;  // chamado pela base antes dos controles existirem
    datasHoje();
    Eddata1->setEnabled(false);
    Eddata2->setEnabled(false);
    Edcod1->clear();
    Edcod2->clear();
    Edcod1->setEnabled(false);
    Edcod2->setEnabled(false);
    // Checked buttons in an exclusive set cannot be unchecked directly. Exclusivity is dropped for
    // each button and for the group, then restored.
    for (QRadioButton *b : {Ed1, Ed2, Ed3}) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    if (auto *g = Ed1->group()) {
        g->setExclusive(false);
        for (QAbstractButton *b : g->buttons()) b->setChecked(false);
        g->setExclusive(true);
    }
    // Clearing also releases the rows, query and cursor left by an earlier print.
    fecharDados();
}

void TDialogoCadastro::FormActivate()
{
    TDialogoImpressao::FormActivate();
    // Dates are reset to today on every activation, so dates typed before switching windows are
    // replaced.
    datasHoje();
}

// Each mode resets dates to today, clears both codes and enables only the fields that mode uses.
void TDialogoCadastro::Ed1Click()
{
    datasHoje();
    Eddata1->setEnabled(false);
    Eddata2->setEnabled(false);
    Edcod1->clear();
    Edcod2->clear();
    Edcod1->setEnabled(false);
    Edcod2->setEnabled(false);
}

void TDialogoCadastro::Ed2Click()
{
    datasHoje();
    Eddata1->setEnabled(true);
    Eddata2->setEnabled(true);
    Edcod1->clear();
    Edcod2->clear();
    Edcod1->setEnabled(false);
    Edcod2->setEnabled(false);
    Eddata1->setFocus();
}

void TDialogoCadastro::Ed3Click()
{
    datasHoje();
    Eddata1->setEnabled(false);
    Eddata2->setEnabled(false);
    Edcod1->clear();
    Edcod2->clear();
    Edcod1->setEnabled(true);
    Edcod2->setEnabled(true);
    Edcod1->setFocus();
}

void TDialogoCadastro::fecharDados()
{
    // The rows wrapper goes first because it points at Query1.
    m_linhas.reset();
    if (Query1) Query1->fechar();
    if (TBTabela) TBTabela->fechar();
}

// Mode 1 has no filter, mode 2 keeps Data between the two dates and mode 3 keeps the key between
// the two codes, both ends inclusive. Returns false when the query is empty.
bool TDialogoCadastro::montarConsulta(int modo)
{
    dados::BancoDados &banco = acesso::banco();
    // Replaces any cursor and query from a previous call. The cursor is sorted by Data in mode 2
    // and by the key otherwise.
    TBTabela = std::make_unique<dados::Cursor>(banco, m_tabela);
    TBTabela->definirOrdem(modo == 2 ? QStringLiteral("Data") : m_chave);
    TBTabela->abrir();
    Query1 = std::make_unique<dados::Consulta>(banco, m_tabela);
    if (modo == 2) {
        Query1->onde(QStringLiteral("Data"), QStringLiteral(">="), Eddata1->text());
        Query1->onde(QStringLiteral("Data"), QStringLiteral("<="), Eddata2->text());
    } else if (modo == 3) {
        Query1->onde(m_chave, QStringLiteral(">="), Edcod1->text());
        Query1->onde(m_chave, QStringLiteral("<="), Edcod2->text());
    }
    // A escolha vale pela posição na lista, na ordem de m_ordens.
    const int escolhida = Ed_Ord->currentIndex();
    // The combo index picks the sort column. For example, index 1 in the clients dialog gives
    // "RazaoSocial", and -1 or out of range gives m_chave.
    const QString ordem = escolhida >= 0 && escolhida < m_ordens.size() ? m_ordens[escolhida].campo : m_chave;
    Query1->ordenarPor(ordem);
    return !Query1->vazia();
}

void TDialogoCadastro::Btn_ImprimirClick()
{
    // 1, 2 or 3 according to the checked mode, 0 when none is checked.
    const int modo = Ed1->isChecked() ? 1 : Ed2->isChecked() ? 2 : Ed3->isChecked() ? 3 : 0;
    if (modo == 0) {
        msg::aviso(QStringLiteral("Informe qual o tipo de relatório que deseja imprimir."));
        return;
    }
    // Warns, then resets only the fields of the failing mode and puts focus back on them.
    auto semIntervalo = [&] {
        msg::aviso(QStringLiteral("Intervalos inexistentes."));
        if (modo == 2) {
            datasHoje();
            Eddata1->setFocus();
        } else if (modo == 3) {
            Edcod1->clear();
            Edcod2->clear();
            Edcod1->setFocus();
        }
    };
    // Data incompleta ou inexistente não chega à consulta.
    if (modo == 2 && (!dataValida(Eddata1->text()) || !dataValida(Eddata2->text()))) return semIntervalo();
    // Only emptiness is checked; the two codes are not compared here.
    if (modo == 3 && (Edcod1->text().isEmpty() || Edcod2->text().isEmpty())) return semIntervalo();
    if (!montarConsulta(modo)) {
        // An empty result releases the cursor and query before the warning.
        fecharDados();
        return semIntervalo();
    }
    // The printer type is checked only inside DespacharImpressao, after the query has been built.
    DespacharImpressao();
}

void TDialogoCadastro::prepararContexto(Contexto &ctx)
{
    // Needs Query1 from montarConsulta. The dialog owns the wrapper until fecharDados, so it
    // outlives the engine call.
    m_linhas = std::make_unique<LinhasConsulta>(*Query1);
    ctx.linhas = m_linhas.get();
    // Keys are the objectNames, so ctx.campo("Eddata1") returns the typed start date.
    for (QLineEdit *e : {Eddata1, Eddata2, Edcod1, Edcod2}) ctx.campos.insert(e->objectName(), e->text());
}

}  // namespace saida

using saida::TDialogoCadastro;

// Clients listing over tbclientes keyed by CodCli. The order of these pairs gives the Ed_Ord
// indexes, so index 3 sorts by Cnpj.
TTarvelisco0011_2::TTarvelisco0011_2(QWidget *parent)
    : TDialogoCadastro({QStringLiteral("TTarvelisco0011_2"), QStringLiteral("11_0"), false,
                        QStringLiteral("Relatorios/cadcli")},
                       QStringLiteral("tbclientes"), QStringLiteral("CodCli"),
                       {{QStringLiteral("Código"), QStringLiteral("CodCli")},
                        {QStringLiteral("Razão Social"), QStringLiteral("RazaoSocial")},
                        {QStringLiteral("Nome Fantasia"), QStringLiteral("NomeFan")},
                        {QStringLiteral("C.N.P.J. ou C.P.F."), QStringLiteral("Cnpj")},
                        {QStringLiteral("Inscrição Estadual ou R.G."), QStringLiteral("InscrEst")},
                        {QStringLiteral("Endereço Administrativo"), QStringLiteral("Endereco1")},
                        {QStringLiteral("Endereço Faturamento"), QStringLiteral("Endereco2")}},
                       parent)
{
}

// Motorcyclists listing over tbmotociclista keyed by Cod, with four orderings.
TTarvelisco0012_2::TTarvelisco0012_2(QWidget *parent)
    : TDialogoCadastro({QStringLiteral("TTarvelisco0012_2"), QStringLiteral("12_0"), false,
                        QStringLiteral("Relatorios/cadmot")},
                       QStringLiteral("tbmotociclista"), QStringLiteral("Cod"),
                       {{QStringLiteral("Código"), QStringLiteral("Cod")},
                        {QStringLiteral("Nome"), QStringLiteral("Nome")},
                        {QStringLiteral("C.P.F."), QStringLiteral("Cpf")},
                        {QStringLiteral("R.G."), QStringLiteral("Rg")}},
                       parent)
{
}

// Expenses listing over tbdespesa keyed by Cod, with two orderings.
TTarvelisco0013_2::TTarvelisco0013_2(QWidget *parent)
    : TDialogoCadastro({QStringLiteral("TTarvelisco0013_2"), QStringLiteral("13_0"), false,
                        QStringLiteral("Relatorios/caddesp")},
                       QStringLiteral("tbdespesa"), QStringLiteral("Cod"),
                       {{QStringLiteral("Código"), QStringLiteral("Cod")},
                        {QStringLiteral("Despesa"), QStringLiteral("Despesa")}},
                       parent)
{
}

namespace saida {

TDialogoCadastro *dialogoCadastro(Cadastro c)
{
    // One slot per Cadastro, indexed by its value. A QPointer slot becomes null when its dialog is
    // deleted, and the next call creates a new one.
    static QPointer<TDialogoCadastro> dialogos[3];
    QPointer<TDialogoCadastro> &d = dialogos[int(c)];
    if (!d) {
        switch (c) {
        case Cadastro::Clientes: d = new TTarvelisco0011_2; break;
        case Cadastro::Motociclistas: d = new TTarvelisco0012_2; break;
        case Cadastro::Despesas: d = new TTarvelisco0013_2; break;
        }
        // Sem pai: some junto com o programa, antes da aplicação Qt.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, d.data(), &QObject::deleteLater);
    }
    return d;
}

TDialogoCadastro *mostrarDialogoCadastro(Cadastro c, QWidget *telaOrigem)
{
    // Unlike mostrarSobre, this shows the dialog without clearing it or setting modality, so any
    // earlier input stays.
    TDialogoCadastro *d = dialogoCadastro(c);
    d->definirTelaOrigem(telaOrigem);
    d->show();
    d->raise();
    d->activateWindow();
    return d;
}

}  // namespace saida
