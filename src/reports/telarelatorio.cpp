/*
 * Builds the shared report screen. It lays out the date range, an optional client or motoboy code,
 * a payment option and a sort list, one row at a time. Imprimir releases earlier data and asks the
 * subclass's conferir for a refusal message. It then fills m_campos and calls preparar to build
 * the queries, and opens the print dialog only when there are rows. The dialog reads the prepared
 * data back through prepararContexto. Queries from novaConsulta and the row source live until
 * fecharDados, which also runs the aoFechar callback once. percorrer and LinhasCalculadas help
 * subclasses walk a query and add computed fields.
 */
#include "reports/telarelatorio.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "common/codigocadastro.h"
#include "data/consulta.h"
#include "data/cursor.h"
#include "common/acessodados.h"
#include "data/bancodados.h"
#include "data/andamento.h"
#include "data/errodados.h"
#include "common/mensagens.h"
#include "common/pesquisa.h"
#include "common/pesquisarotas.h"
#include "nucleo/relogio.h"
#include "common/telas.h"
#include "common/validacoes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace relatorios {

namespace {

// Only the weight of a copy of the widget's font changes, so its family and size stay as they
// were.
void negrito(QWidget *w, bool sim)
{
    QFont f = w->font();
    f.setBold(sim);
    w->setFont(f);
}

}  // namespace

// ---------------------------------------------------------------- diálogo

DialogoRelatorio::DialogoRelatorio(const saida::Membro &membro, TelaRelatorio *tela, QWidget *parent)
    : saida::TDialogoImpressao(membro, parent), m_tela(tela)
{
}

DialogoRelatorio::~DialogoRelatorio() = default;

void DialogoRelatorio::Btn_ImprimirClick()
{
    saida::TDialogoImpressao::Btn_ImprimirClick();
    // The dialog restarts and closes only when three things hold: the definition asks for it, a
    // print type was chosen, and the dialog is still open after the base print.
    if (m_tela->definicao().dialogoRecomeca && tipoEscolhido() != saida::TipoImpressao::Nenhum && isVisible()) {
        LimparDialogo();
        close();
    }
}

// Both hooks forward to the screen, so the dialog prints what the screen's last Imprimir prepared
// and releases it there.
void DialogoRelatorio::prepararContexto(saida::Contexto &ctx) { m_tela->prepararContexto(ctx); }
void DialogoRelatorio::fecharDados() { m_tela->fecharDados(); }

// ---------------------------------------------------------------- tela

TelaRelatorio::TelaRelatorio(const Definicao &def, QWidget *parent)
    : TelaBarra(def.classe, def.titulo, parent), m_def(def)
{
    raiz()->setContentsMargins(8, 6, 8, 8);
    using B = BarraFerramentas;
    // The editing buttons are hidden, leaving only Limpar, Imprimir and Retornar enabled, since a
    // report screen edits no record.
    for (B::Botao b : {B::Novo, B::Alterar, B::Gravar, B::Cancelar, B::Excluir, B::Consultar}) ToolBar1->ocultar(b);
    ToolBar1->habilitarSomente({B::Limpar, B::Imprimir, B::Retornar});
    mostrarData();
    // Each adicionarLinha call adds one horizontal row to this grid. The stretch below keeps the
    // rows packed at the top.
    m_grade = new QGridLayout;
    raiz()->addLayout(m_grade);
    raiz()->addStretch();

    auto rotulo = [this](const char *nome, const QString &t) {
        auto *l = new QLabel(t, this);
        l->setObjectName(QLatin1String(nome));
        return l;
    };

    // The person row exists only for Cliente or Motoboy. Otherwise Edcodigo, Ednome and Btn_Cons
    // stay null, and primeiroCampo, codigo and nome check for that.
    if (def.pessoa != Pessoa::Nenhuma) {
        const bool cliente = def.pessoa == Pessoa::Cliente;
        Label3 = rotulo("Label3", cliente ? QStringLiteral("Cliente :") : QStringLiteral("Motoboy :"));
        Edcodigo = new QLineEdit(this);
        Edcodigo->setObjectName(cliente ? QStringLiteral("Edcodcli") : QStringLiteral("Edcodmot"));
        campos::MaiusculasForcadas(Edcodigo, 6);
        // The width fits seven zeros plus 12 pixels of margin.
        Edcodigo->setFixedWidth(Edcodigo->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
        Ednome = new QLineEdit(this);
        Ednome->setObjectName(cliente ? QStringLiteral("Edcliente") : QStringLiteral("Edmotoboy"));
        campos::MaiusculasForcadas(Ednome);
        // The name is filled only from the lookup, so it is read-only and shown in bold.
        Ednome->setEnabled(false);
        negrito(Ednome, true);
        Ednome->setMinimumWidth(320);
        Btn_Cons = new QPushButton(QStringLiteral("C&onsultar"), this);
        Btn_Cons->setObjectName(cliente ? QStringLiteral("Btn_ConsCli") : QStringLiteral("Btn_ConsMot"));
        Btn_Cons->setToolTip(QStringLiteral("Consultar dados"));
        Btn_Cons->setFocusPolicy(Qt::NoFocus);
        adicionarLinha({Label3, Edcodigo, Ednome, Btn_Cons});
    }

    auto data = [this](const char *nome) {
        auto *e = CampoMascara::data(QLatin1String(nome), this);
        // The width fits "00/00/00000" plus 12 pixels.
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
        campos::ValidarData(e);
        return e;
    };
    Label1 = rotulo("Label1", QStringLiteral("De :"));
    Eddata1 = data("Eddata1");
    Label2 = rotulo("Label2", QStringLiteral("Até :"));
    Eddata2 = data("Eddata2");
    adicionarLinha({Label1, Eddata1, Label2, Eddata2});

    // The payment group exists only when def.pagamento is set. Otherwise Rbavista and Rboutros
    // stay null, which pagamentoEscolhido, pagamento and desmarcar allow for.
    if (def.pagamento) {
        GroupBox1 = new QGroupBox(QStringLiteral("Forma de Pagamento :"), this);
        GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
        auto *h = new QHBoxLayout(GroupBox1);
        Rbavista = new QRadioButton(QStringLiteral("À Vista"), GroupBox1);
        Rbavista->setObjectName(QStringLiteral("Rbavista"));
        Rboutros = new QRadioButton(QStringLiteral("Outros"), GroupBox1);
        Rboutros->setObjectName(QStringLiteral("Rboutros"));
        h->addWidget(Rbavista);
        h->addWidget(Rboutros);
        h->addStretch();
        adicionarLinha({GroupBox1});
    }
    if (!def.ordens.isEmpty()) {
        Label6 = rotulo("Label6", QStringLiteral("Ordenar por :"));
        Ed_Ord = new QComboBox(this);
        Ed_Ord->setObjectName(QStringLiteral("Ed_Ord"));
        for (const Ordem &o : def.ordens) Ed_Ord->addItem(o.texto, o.chave);
        // Each item's data is its Ordem chave. Nothing is selected at first, so ordemEscolhida
        // returns -1 until the user picks an item.
        Ed_Ord->setCurrentIndex(-1);
        Ed_Ord->setMinimumWidth(200);
        adicionarLinha({Label6, Ed_Ord});
    }

    m_dialogo = new DialogoRelatorio(def.dialogo, this, this);
    if (def.pessoa != Pessoa::Nenhuma) {
        // O cliente ou motoboy: mesma regra na saída do código e na escolha
        // na pesquisa, com a recusa própria da tela (salário fixo).
        const bool cliente = def.pessoa == Pessoa::Cliente;
        const QString campoCodigo = cliente ? QStringLiteral("CODCLI") : QStringLiteral("COD");
        const QString campoNome = cliente ? QStringLiteral("RAZAOSOCIAL") : QStringLiteral("NOME");
        operacao::RegraCodigo regra{cliente ? QStringLiteral("tbclientes") : QStringLiteral("tbmotociclista"),
                                    campoCodigo,
                                    cliente ? QStringLiteral("TTarvelisco0011_1") : QStringLiteral("TTarvelisco0012_1"),
                                    def.chavePesquisa,
                                    QStringLiteral("Código do cliente inexistente.")};
        // A non-empty text from the subclass's recusarPessoa refuses the person found, and Ednome
        // is then cleared.
        regra.recusaPropria = [this](const dados::Cursor &c) { return recusarPessoa(c); };
        regra.limparNaRecusa = {Ednome};
        ligarCodigo(
            Edcodigo, Btn_Cons, regra,
            [this, campoCodigo, campoNome](const dados::Cursor &c) {
                Edcodigo->setText(c.texto(campoCodigo));
                Ednome->setText(c.texto(campoNome));
            },
            Eddata1);
    }
}

TelaRelatorio::~TelaRelatorio() = default;

void TelaRelatorio::adicionarLinha(const QList<QWidget *> &controles)
{
    auto *h = new QHBoxLayout;
    for (QWidget *w : controles) h->addWidget(w);
    h->addStretch();
    // m_linhaGrade counts the rows already added: the first call lands in row 0, the next in row
    // 1, and so on.
    m_grade->addLayout(h, m_linhaGrade++, 0);
}

void TelaRelatorio::ativar()
{
    // Every activation resets both dates to today and makes Enter move between fields before
    // focusing the first field.
    TelaBarra::ativar();
    Eddata1->setText(relogio::hojeTexto());
    Eddata2->setText(relogio::hojeTexto());
    campos::EnterComoTabNaTela(this);
    if (QWidget *w = primeiroCampo()) w->setFocus();
}

QWidget *TelaRelatorio::primeiroCampo() const
{
    // Edcodigo exists only on person screens. Otherwise the first field is the start date.
    return Edcodigo ? static_cast<QWidget *>(Edcodigo) : static_cast<QWidget *>(Eddata1);
}

// ---- leitura dos controles

bool TelaRelatorio::periodoValido() const
{
    // Both texts must convert to valid dates. Their order, start before end, is not checked here.
    return campos::TextoParaData(Eddata1->text()).isValid() && campos::TextoParaData(Eddata2->text()).isValid();
}

QString TelaRelatorio::de() const { return Eddata1->text(); }
QString TelaRelatorio::ate() const { return Eddata2->text(); }
QString TelaRelatorio::codigo() const { return Edcodigo ? Edcodigo->text() : QString(); }
QString TelaRelatorio::nome() const { return Ednome ? Ednome->text() : QString(); }
// Returns false when the screen has no payment group. Both radios are created together, so
// Rboutros is only read once Rbavista exists.
bool TelaRelatorio::pagamentoEscolhido() const { return Rbavista && (Rbavista->isChecked() || Rboutros->isChecked()); }
QString TelaRelatorio::pagamento() const
{
    // Any state other than À Vista being checked, including nothing checked, maps to FATURADO.
    // Only pagamentoEscolhido tells the "nothing checked" case apart.
    return Rbavista && Rbavista->isChecked() ? QStringLiteral("À VISTA") : QStringLiteral("FATURADO");
}
int TelaRelatorio::ordemEscolhida() const
{
    // For example, choosing "Data" from ordensOS returns PorDataOS. Without a list, or with no
    // choice made, it returns -1.
    return Ed_Ord && Ed_Ord->currentIndex() >= 0 ? Ed_Ord->currentData().toInt() : -1;
}
dados::BancoDados &TelaRelatorio::banco() const { return acesso::banco(); }

void TelaRelatorio::desmarcar(const QList<QRadioButton *> &botoes)
{
    for (QRadioButton *b : botoes) {
        if (!b) continue;
        // An auto-exclusive button cannot be unchecked directly, so exclusivity is turned off
        // around the uncheck. Null entries are skipped, so absent groups can still be passed in.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// ---- fluxo

void TelaRelatorio::LimparTela()
{
    Eddata1->setText(relogio::hojeTexto());
    Eddata2->setText(relogio::hojeTexto());
    if (Edcodigo) {
        Edcodigo->clear();
        Ednome->clear();
    }
    // Both pointers are null on screens without a payment group, and desmarcar skips them.
    desmarcar({Rbavista, Rboutros});
    if (QWidget *w = primeiroCampo()) w->setFocus();
}

void TelaRelatorio::Btn_LimparClick()
{
    // Data from the last run is released before the fields are reset.
    fecharDados();
    LimparTela();
}

void TelaRelatorio::Btn_RetornarClick()
{
    fecharDados();
    LimparTela();
    close();
}

void TelaRelatorio::Btn_ImprimirClick()
{
    // Data from any earlier run is released first, so a refused or failed run leaves nothing
    // behind for the dialog.
    fecharDados();
    // This is cleared so that a recusarEm from an earlier run cannot steer the focus now.
    m_focoRecusa = nullptr;
    const QString falta = conferir();
    if (!falta.isEmpty()) {
        msg::aviso(falta);
        // With Depois::Limpar the fields reset. Otherwise the focus goes to the field named
        // through recusarEm, or to Eddata1.
        if (m_def.depois == Depois::Limpar) {
            LimparTela();
        } else {
            QWidget *campo = m_focoRecusa ? m_focoRecusa : Eddata1;
            campo->setFocus();
        }
        return;
    }
    bool comLinhas = false;
    try {
        // m_campos is rebuilt on every run before preparar, which may add its own entries through
        // campos().
        m_campos.clear();
        m_campos.insert(QStringLiteral("Eddata1"), de());
        m_campos.insert(QStringLiteral("Eddata2"), ate());
        m_campos.insert(QStringLiteral("CODIGO"), codigo());
        m_campos.insert(QStringLiteral("NOME"), nome());
        comLinhas = preparar();
    } catch (const dados::ErroDados &e) {
        fecharDados();
        msg::erro(e.mensagem());
        depoisDeImprimir();
        return;
    } catch (const dados::OperacaoCancelada &) {
        fecharDados();
        msg::cancelada();
        return;
    }
    // When there are no rows, the screen always clears, whatever Depois says.
    if (!comLinhas) {
        fecharDados();
        LimparTela();
        msg::aviso(semLinhas());
        return;
    }
    // The fields may reset before the dialog opens, but m_campos already holds their values for
    // printing.
    depoisDeImprimir();
    m_dialogo->mostrarSobre(this);
}

void TelaRelatorio::depoisDeImprimir()
{
    if (m_def.depois == Depois::Limpar) LimparTela();
}

dados::Consulta &TelaRelatorio::novaConsulta(const QString &tabela, dados::BancoDados *outroBanco)
{
    // Each query is kept in m_consultas, so the returned reference stays valid until fecharDados.
    // A null outroBanco means the main database.
    m_consultas.push_back(std::make_unique<dados::Consulta>(outroBanco ? *outroBanco : banco(), tabela));
    dados::Consulta &c = *m_consultas.back();
    // The first query made while no row source is set becomes that source. definirLinhas can
    // replace it later.
    if (!m_linhas) m_linhas = std::make_unique<saida::LinhasConsulta>(c);
    return c;
}

void TelaRelatorio::definirLinhas(std::unique_ptr<saida::Linhas> linhas) { m_linhas = std::move(linhas); }

void TelaRelatorio::prepararContexto(saida::Contexto &ctx)
{
    // The row source is lent to the context, not handed over: the screen keeps owning it until
    // fecharDados.
    ctx.campos = m_campos;
    ctx.linhas = m_linhas.get();
}

void TelaRelatorio::fecharDados()
{
    // The rows are dropped before the queries they read from are destroyed.
    m_linhas.reset();
    m_consultas.clear();
    if (m_aoFechar) {
        // The callback is moved out and cleared before it runs, so it fires once even if it calls
        // fecharDados again.
        auto f = std::move(m_aoFechar);
        m_aoFechar = nullptr;
        f();
    }
}

bool percorrer(dados::Consulta &q, const std::function<void()> &porLinha)
{
    // The result only says whether at least one row was seen; the rows are not counted.
    bool alguma = false;
    q.abrir();
    while (q.proximo()) {
        alguma = true;
        porLinha();
    }
    q.fechar();
    return alguma;
}

QString LinhasCalculadas::texto(const QString &campo) const
{
    const auto it = m_calculos.constFind(campo);
    // A computed field takes priority over a query column of the same name. The calculation
    // receives this object, so it can read other fields of the current row.
    if (it != m_calculos.cend()) return it.value()(*this);
    return saida::LinhasConsulta::texto(campo);
}

}  // namespace relatorios
