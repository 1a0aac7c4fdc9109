#include "common/pesquisa.h"

#include "common/campos.h"
#include "common/acessodados.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/errodados.h"
#include "common/largurascolunas.h"
#include "common/pesquisarotas.h"
#include "common/telas.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace pesquisa {

namespace {

dados::BancoDados &bancoDoPrograma() { return acesso::banco(); }

}  // namespace

// ---- grade ----------------------------------------------------------------

GradePesquisa::GradePesquisa(ModeloPesquisa &modelo, QScrollBar &barra, QWidget *parent)
    : QTableView(parent), m_modelo(modelo), m_barra(barra)
{
    setModel(&m_modelo);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);

    connect(&m_modelo, &ModeloPesquisa::posicaoMudou, this, &GradePesquisa::acompanharModelo);
    connect(&m_modelo, &QAbstractItemModel::modelReset, this, &GradePesquisa::acompanharModelo);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) { linhaEscolhida(atual); });
    connect(&m_barra, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_sincronizando) m_modelo.irPara(v);
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.isValid()) emit linhaConfirmada();
    });
}

// Um clique (ou a seleção de uma linha por programa) torna corrente aquele
// registro; a seleção posta pelo próprio modelo não volta para ele.
void GradePesquisa::linhaEscolhida(const QModelIndex &atual)
{
    if (m_sincronizando || !atual.isValid()) return;
    if (atual.row() != m_modelo.linhaAtual()) m_modelo.irPara(m_modelo.topo() + atual.row());
}

void GradePesquisa::acompanharModelo()
{
    if (m_sincronizando) return;
    m_sincronizando = true;
    const int linha = m_modelo.linhaAtual();
    const int coluna = qMax(0, currentIndex().column());
    if (linha >= 0 && linha < m_modelo.rowCount()) {
        const QModelIndex i = m_modelo.index(linha, coluna);
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        selectionModel()->clear();
    }
    const qint64 total = m_modelo.total();
    m_barra.setRange(0, int(qMax<qint64>(0, total - 1)));
    m_barra.setPageStep(m_modelo.visiveis());
    m_barra.setValue(int(qMax<qint64>(0, m_modelo.atual())));
    m_barra.setEnabled(total > 1);
    m_sincronizando = false;
    viewport()->update();
}

void GradePesquisa::keyPressEvent(QKeyEvent *e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Up: m_modelo.mover(-1); break;
    case Qt::Key_Down: m_modelo.mover(1); break;
    case Qt::Key_PageUp: m_modelo.mover(-m_modelo.visiveis()); break;
    case Qt::Key_PageDown: m_modelo.mover(m_modelo.visiveis()); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_modelo.linhaAtual() >= 0) emit linhaConfirmada();
        break;
    case Qt::Key_Home:
        if (!ctrl) return QTableView::keyPressEvent(e);
        m_modelo.irPara(0);
        break;
    case Qt::Key_End:
        if (!ctrl) return QTableView::keyPressEvent(e);
        m_modelo.irPara(m_modelo.total() - 1);
        break;
    default: return QTableView::keyPressEvent(e);
    }
    e->accept();
}

void GradePesquisa::wheelEvent(QWheelEvent *e)
{
    const int passos = e->angleDelta().y() / 120;
    if (passos == 0) return QTableView::wheelEvent(e);
    m_modelo.mover(-passos * 3);
    e->accept();
}

void GradePesquisa::resizeEvent(QResizeEvent *e)
{
    QTableView::resizeEvent(e);
    calcularVisiveis();
    aplicarLarguras();
}

void GradePesquisa::dimensionarColunas(const QVector<int> &caracteres, int descritiva)
{
    // Nem o cabeçalho corta o título, nem um campo longo toma a grade toda.
    constexpr int kMaximo = 60;
    // Pela largura dos algarismos: datas, valores e números de documento
    // cabem inteiros, e textos em maiúsculas quase.
    m_larguras.clear();
    for (int c = 0; c < caracteres.size(); ++c) {
        const int texto = colunas::larguraTexto(this, QString(qBound(4, caracteres[c], kMaximo), QLatin1Char('0')));
        m_larguras.append(qMax(texto, colunas::larguraTitulo(this, c)));
    }
    m_descritiva = descritiva;
    m_minimaDescritiva = descritiva < 0 ? 0
        : qMax(colunas::larguraTitulo(this, descritiva),
               colunas::larguraTexto(this, QString(qMin(kMinimoDescritiva, caracteres[descritiva]), QLatin1Char('0'))));
    aplicarLarguras();
}

// Quando as outras colunas cabem e sobra para a descritiva um mínimo legível,
// ela fica com exatamente o resto: a grade inteira cabe no diálogo. Senão
// (cadastros de muitas colunas) cada coluna tem a sua largura e a grade rola.
void GradePesquisa::aplicarLarguras()
{
    int outras = 0;
    for (int c = 0; c < m_larguras.size(); ++c)
        if (c != m_descritiva) outras += m_larguras[c];
    const int sobra = viewport()->width() - outras;
    for (int c = 0; c < m_larguras.size(); ++c) {
        int w = m_larguras[c];
        if (c == m_descritiva && sobra >= m_minimaDescritiva) w = sobra;
        setColumnWidth(c, w);
    }
}

void GradePesquisa::calcularVisiveis()
{
    const int altura = qMax(1, verticalHeader()->defaultSectionSize());
    m_modelo.definirVisiveis(qMax(1, viewport()->height() / altura));
}

// ---- diálogo --------------------------------------------------------------

DialogoPesquisa::DialogoPesquisa(const Definicao &def, QWidget *parent)
    : Tela(def.classe, def.titulo, parent), m_def(def)
{
    m_cursor = std::make_unique<dados::Cursor>(bancoDoPrograma(), def.tabela);
    if (!def.somenteCampo.isEmpty()) m_cursor->restringir(def.somenteCampo, def.somenteTexto);
    m_modelo = new ModeloPesquisa(*m_cursor, def.colunas, this);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Ed_Desc = new QLineEdit(this);
    Ed_Desc->setObjectName(def.nomeBusca);
    // Caixa alta no próprio texto, para comparar com as chaves gravadas assim.
    if (def.maiusculas) campos::MaiusculasForcadas(Ed_Desc);
    campos::EnterComoTab(Ed_Desc);
    Label1->setBuddy(Ed_Desc);

    // Os botões de rádio em até cinco colunas, na ordem da definição.
    auto *radios = new QGridLayout;
    m_grupo = new QButtonGroup(this);
    const int porLinha = qMin(5, qMax(1, int(def.opcoes.size())));
    for (int i = 0; i < def.opcoes.size(); ++i) {
        auto *rb = new QRadioButton(def.opcoes[i].texto, this);
        rb->setObjectName(def.opcoes[i].nome);
        m_grupo->addButton(rb, i);
        m_radios.append(rb);
        radios->addWidget(rb, i / porLinha, i % porLinha);
        connect(rb, &QRadioButton::toggled, this, [this, i](bool marcado) { RbClick(i, marcado); });
    }

    m_barra = new QScrollBar(Qt::Vertical, this);
    m_barra->setObjectName(QStringLiteral("BarraDBGrid1"));
    DBGrid1 = new GradePesquisa(*m_modelo, *m_barra, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));

    Btn_Cancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setToolTip(QStringLiteral("Cancelar a operação"));
    Btn_Retornar = new QPushButton(QStringLiteral("&Retornar"), this);
    Btn_Retornar->setObjectName(QStringLiteral("Btn_Retornar"));
    Btn_Retornar->setToolTip(QStringLiteral("Retornar ao menu"));
    for (QPushButton *b : {Btn_Cancel, Btn_Retornar}) b->setAutoDefault(false);

    auto *grade = new QHBoxLayout;
    grade->setSpacing(0);
    grade->addWidget(DBGrid1, 1);
    grade->addWidget(m_barra);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Btn_Cancel);
    botoes->addWidget(Btn_Retornar);

    auto *geral = new QVBoxLayout(this);
    geral->addWidget(Label1);
    geral->addWidget(Ed_Desc);
    geral->addLayout(radios);
    geral->addLayout(grade, 1);
    geral->addLayout(botoes);

    setTabOrder(Ed_Desc, DBGrid1);
    setTabOrder(DBGrid1, Btn_Retornar);
    setTabOrder(Btn_Retornar, Btn_Cancel);
    QWidget *anterior = Btn_Cancel;
    for (QRadioButton *rb : std::as_const(m_radios)) {
        setTabOrder(anterior, rb);
        anterior = rb;
    }

    // Cada coluna na largura do seu campo; a descritiva (a da primeira busca:
    // razão social, nome, descrição) fica com o que sobrar da grade.
    QVector<int> caracteres;
    int descritiva = -1;
    for (int c = 0; c < def.colunas.size(); ++c) {
        const dados::DefCampo *campo = m_cursor->def().campo(def.colunas[c].campo);
        const bool texto = campo && campo->tipo == dados::TipoCampo::Texto && campo->largura > 0;
        caracteres.append(texto ? campo->largura : 10);
        if (!def.opcoes.isEmpty() && def.colunas[c].campo.compare(def.opcoes[0].indice, Qt::CaseInsensitive) == 0)
            descritiva = c;
    }
    DBGrid1->dimensionarColunas(caracteres, descritiva);
    resize(820, 520);

    connect(Ed_Desc, &QLineEdit::textChanged, this, &DialogoPesquisa::Ed_DescChange);
    campos::AoClicar(Btn_Cancel, this, [this] { Btn_CancelClick(); });
    campos::AoClicar(Btn_Retornar, this, [this] { Btn_RetornarClick(); });
    connect(DBGrid1, &GradePesquisa::linhaConfirmada, Btn_Retornar, &QPushButton::click);
}

DialogoPesquisa::~DialogoPesquisa()
{
    // O modelo lê pelo cursor: sai antes dele.
    delete m_modelo;
    m_modelo = nullptr;
}

QRadioButton *DialogoPesquisa::opcao(const QString &nome) const
{
    for (QRadioButton *rb : m_radios)
        if (rb->objectName() == nome) return rb;
    return nullptr;
}

QRadioButton *DialogoPesquisa::opcaoMarcada() const
{
    return qobject_cast<QRadioButton *>(m_grupo->checkedButton());
}

// Ativação: volta sempre à primeira ordem, com o cursor reaberto no início.
// A atualização do cursor ao reativar o programa é atualizarDados(); quem
// trata a reativação da aplicação a chama para a tela ativa.
void DialogoPesquisa::ativar()
{
    if (m_radios.isEmpty()) return;
    m_ativando = true;
    m_radios.first()->setChecked(true);
    m_ativando = false;
    escolherOpcao(0);
}

void DialogoPesquisa::escolherOpcao(int i)
{
    const Opcao &o = m_def.opcoes[i];
    m_cursor->fechar();
    m_cursor->definirIndice(o.indice);
    Label1->setText(o.prompt);
    m_cursor->abrir();
    m_modelo->recarregar();
}

void DialogoPesquisa::RbClick(int i, bool marcado)
{
    if (!marcado || m_ativando) return;
    escolherOpcao(i);
    DBGrid1->viewport()->update();
    Ed_Desc->setFocus();
}

// A cada letra a grade vai ao primeiro registro igual ou seguinte ao texto na
// ordem escolhida; nada é filtrado.
void DialogoPesquisa::Ed_DescChange()
{
    if (!m_cursor->aberto()) return;
    try {
        m_cursor->localizarProximo({Ed_Desc->text()});
    } catch (const dados::ErroDados &) {
        return;  // texto que o campo da ordem ainda não aceita (data pela metade)
    }
    m_modelo->acompanharCursor();
}

void DialogoPesquisa::Btn_CancelClick()
{
    fecharCursor();
    close();
}

void DialogoPesquisa::Btn_RetornarClick() { DevolverSelecao(this); }

void DialogoPesquisa::fecharCursor()
{
    m_cursor->fechar();
    m_modelo->recarregar();
}

void DialogoPesquisa::atualizarDados()
{
    if (!m_cursor->aberto()) return;
    m_cursor->atualizar();
    m_modelo->acompanharCursor();
}

// ---- abertura -------------------------------------------------------------

void AbrirPesquisa(DialogoPesquisa *dialogo, const QString &chave)
{
    if (!dialogo) return;
    dialogo->exibir();
    dialogo->Ed_Desc->clear();
    dialogo->Ed_Desc->setFocus();
    dialogo->definirChave(chave);
}

bool AbrirPesquisa(const QString &classeDialogo, const QString &chave)
{
    auto *d = telas::buscar<DialogoPesquisa>(classeDialogo);
    if (!d) return false;
    AbrirPesquisa(d, chave);
    return true;
}

}  // namespace pesquisa
