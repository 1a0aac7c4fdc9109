/*
 * This is the base of the register screens. Subclasses create their controls through the helpers,
 * and each helper appends a Ligacao binding the control to a column and a Tipo. That list drives
 * everything else: clearing, enabling, bold type, loading a cursor record into the controls,
 * writing them back and the blank-field test. A screen is either in consultation (controls
 * disabled and bold, operation Nenhuma) or in editing (only Gravar and Cancelar). Novo and Alterar
 * enter editing with an operation, and Gravar checks the key against the table before inserting or
 * updating. One dados::Cursor on the configured table is opened by each action and closed after
 * it.
 */
#include "registers/telacadastro.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "common/acessodados.h"
#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/dinheiro.h"
#include "common/mensagens.h"
#include "nucleo/numeracao.h"
#include "common/pesquisa.h"
#include "common/pesquisarotas.h"
#include "nucleo/relogio.h"
#include "common/telas.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using cadastro::Ligacao;
using cadastro::Tipo;

namespace {

// These are property names stored on each combo box. definirLista uses them to reapply the length
// and case rules to the line edit that appears each time the list becomes editable.
const char *const kTamanho = "cadastro_tamanho";
const char *const kMaiusculas = "cadastro_maiusculas";

QString avisoTodosEmBranco() { return QStringLiteral("Impossível gravar este registro, pois todos os campos estão em branco"); }
QString avisoTravado() { return QStringLiteral("Este registro está sendo alterado por outro usuário."); }
QString avisoExcluido() { return QStringLiteral("Este registro foi excluído por outro usuário; nada foi gravado."); }

// Texto de um controle para o teste de campos em branco. O texto de um campo
// com máscara guarda os literais ("     -   "), então ele nunca está vazio.
QString textoParaTeste(QWidget *w)
{
    // Radio buttons and any other control give an empty string, so they never count as filled.
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text().trimmed();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText().trimmed();
    return QString();
}

}  // namespace

TelaCadastro::TelaCadastro(const QString &classe, const QString &titulo, const Config &config, QWidget *parent)
    : TelaBarra(classe, titulo, parent), m_config(config)
{
    // The cursor is created here but stays closed until abrirCursor.
    m_cursor = std::make_unique<dados::Cursor>(acesso::banco(), m_config.tabela);

    raiz()->setContentsMargins(8, 6, 8, 8);
    raiz()->setSpacing(6);
    m_corpo = new QVBoxLayout;
    m_corpo->setSpacing(6);
    raiz()->addLayout(m_corpo, 1);

    // The route sends the row chosen in the search to receberDaPesquisa. The destructor removes it
    // only while it still points to this screen, so a newer screen registered under the same name
    // keeps its route.
    if (!m_config.pesquisa.isEmpty())
        pesquisa::registrarRota(m_config.pesquisa, m_config.chavePesquisa, this,
                                [this](const dados::Cursor &r, pesquisa::DialogoPesquisa &) { return receberDaPesquisa(r); });
}

TelaCadastro::~TelaCadastro()
{
    if (!m_config.pesquisa.isEmpty()) {
        const pesquisa::Rota *r = pesquisa::rota(m_config.pesquisa, m_config.chavePesquisa);
        if (r && r->tela == this) pesquisa::removerRota(m_config.pesquisa, m_config.chavePesquisa);
    }
}

// ---- montagem ---------------------------------------------------------------

void TelaCadastro::ligar(QWidget *controle, const QString &campo, Tipo tipo)
{
    // naConsulta is always true when set here, and carregar skips only bindings where it is false.
    m_ligacoes.append(Ligacao{controle, campo, tipo, true});
}

QLineEdit *TelaCadastro::texto(const char *nome, const QString &campo, int tamanho, bool maiusculas)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    // With maiusculas on, the length cap goes through MaiusculasForcadas. Otherwise a cap is set
    // only when tamanho is greater than zero, so zero means no limit.
    if (maiusculas) campos::MaiusculasForcadas(e, tamanho);
    else if (tamanho > 0) campos::TamanhoMaximo(e, tamanho);
    ligar(e, campo, Tipo::Texto);
    return e;
}

QLineEdit *TelaCadastro::email(const char *nome, const QString &campo, int tamanho)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    campos::MinusculasForcadas(e, tamanho);
    ligar(e, campo, Tipo::Texto);
    return e;
}

CampoMascara *TelaCadastro::mascara(const char *nome, const QString &campo, const QString &mascara)
{
    auto *m = new CampoMascara(mascara, this);
    m->setObjectName(QString::fromLatin1(nome));
    ligar(m, campo, Tipo::Mascara);
    return m;
}

// Value fields are right-aligned, filtered by key and formatted. LimparCampos sets them to "0,00",
// and camposDoTesteVazio leaves them out.
QLineEdit *TelaCadastro::valor(const char *nome, const QString &campo, int tamanho)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    campos::TamanhoMaximo(e, tamanho);
    e->setAlignment(Qt::AlignRight);
    campos::FiltrarTeclaValor(e);
    campos::FormatarValor(e);
    ligar(e, campo, Tipo::Valor);
    return e;
}

CampoMascara *TelaCadastro::data(const char *nome, const QString &campo, const QString &mascara)
{
    auto *m = new CampoMascara(mascara, this);
    m->setObjectName(QString::fromLatin1(nome));
    ligar(m, campo, Tipo::Data);
    // m_data keeps only the last control made by data().
    m_data = m;
    return m;
}

QLineEdit *TelaCadastro::codigo(const char *nome, const QString &campo)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    campos::TamanhoMaximo(e, numeracao::kDigitosCodigo);
    ligar(e, campo, Tipo::Codigo);
    // The base Novo, Alterar, Gravar and Excluir read the key from m_codigo, which only this
    // helper sets.
    m_codigo = e;
    return e;
}

QComboBox *TelaCadastro::lista(const char *nome, const QString &campo, const QStringList &itens, bool fixaNoNovo,
                               bool maiusculas, bool itemVazio)
{
    auto *c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    if (itemVazio) c->addItem(QString());
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(14);
    int tamanho = 0;
    // The cap is the longest item. For example, items "CEL" and "COMERCIAL" give 9, which is
    // applied when the list becomes editable.
    for (const QString &i : itens) tamanho = qMax(tamanho, int(i.size()));
    c->setProperty(kTamanho, tamanho);
    c->setProperty(kMaiusculas, maiusculas);
    ligar(c, campo, Tipo::Lista);
    // Lists marked here are made fixed again by listasFixas after Novo, even though LimparCampos
    // leaves every list editable.
    if (fixaNoNovo) m_listasFixasNoNovo.append(c);
    return c;
}

QRadioButton *TelaCadastro::opcao(const char *nome, const QString &texto)
{
    auto *r = new QRadioButton(texto, this);
    r->setObjectName(QString::fromLatin1(nome));
    // With an empty column, carregar and escreverRegistro skip radio buttons, so the subclass
    // handles their value.
    ligar(r, QString(), Tipo::Opcao);
    return r;
}

QGroupBox *TelaCadastro::grupo(const QString &titulo, QGridLayout **g)
{
    auto *caixa = new QGroupBox(titulo, this);
    *g = leiaute::grade(caixa);
    return caixa;
}

// The overload is chosen by the phone pointer type. CampoMascara gets f.mascaraFone, while
// QLineEdit gets a plain text field capped at f.tamanhoFone.
void TelaCadastro::criarFone(CampoMascara **d, const QByteArray &nome, const QString &campo, const FormatoEndereco &f)
{
    *d = mascara(nome.constData(), campo, f.mascaraFone);
}

void TelaCadastro::criarFone(QLineEdit **d, const QByteArray &nome, const QString &campo, const FormatoEndereco &f)
{
    *d = texto(nome.constData(), campo, f.tamanhoFone, f.maiusculas);
}

template <class Fone>
TelaCadastro::BlocoEndereco TelaCadastro::endereco(int n, const FormatoEndereco &f, const Endereco<Fone> &d)
{
    // n is appended to every control and column name. For example, n = 1 with base "Ed_Cid" gives
    // Ed_Cid1 bound to CIDADE1.
    const QByteArray s = QByteArray::number(n);
    auto nome = [&](const char *base) { return QByteArray(base) + s; };
    auto campo = [&](const char *base) { return QString::fromLatin1(QByteArray(base) + s); };
    *d.end = texto(nome("Ed_End").constData(), campo("ENDERECO"), f.tamanhoEndereco, f.maiusculas);
    *d.bairro = texto(nome("Ed_Bairro").constData(), campo("BAIRRO"), 30, f.maiusculas);
    *d.cep = mascara(nome("Ed_Cep").constData(), campo("CEP"), QStringLiteral("99999-999;1;_"));
    *d.cid = texto(nome("Ed_Cid").constData(), campo("CIDADE"), 30, f.maiusculas);
    *d.est = lista(nome("Cb_Est").constData(), campo("UF"), campos::Estados(), true, true);
    *d.ddd = texto(nome("Ed_Ddd").constData(), campo("DDD"), 3, f.maiusculas);
    criarFone(d.tel1, nome("Ed_Tel") + "_1", campo("TELEFONE") + QStringLiteral("_1"), f);
    *d.tipo1 = lista((nome("Cb_Tipofone") + "_1").constData(), campo("TIPOTEL") + QStringLiteral("_1"),
                     campos::TiposTelefone());
    criarFone(d.tel2, nome("Ed_Tel") + "_2", campo("TELEFONE") + QStringLiteral("_2"), f);
    *d.tipo2 = lista((nome("Cb_Tipofone") + "_2").constData(), campo("TIPOTEL") + QStringLiteral("_2"),
                     campos::TiposTelefone());
    *d.contato = texto(nome("Ed_Contato").constData(), campo("CONTATO"), 80, f.maiusculas);
    leiaute::largura(*d.cep, 9);
    leiaute::largura(*d.est, 2);
    leiaute::largura(*d.ddd, 3);
    leiaute::largura(*d.tel1, f.tamanhoFone);
    leiaute::largura(*d.tel2, f.tamanhoFone);
    leiaute::largura(*d.tipo1, 7);
    leiaute::largura(*d.tipo2, 7);

    BlocoEndereco b;
    QGridLayout *g;
    b.caixa = grupo(f.titulo, &g);
    leiaute::linha(g, 0, {{f.rotuloEndereco, *d.end, 3}, {QStringLiteral("Bairro :"), *d.bairro, 2}});
    leiaute::linha(g, 1, {{QStringLiteral("CEP :"), *d.cep}, {QStringLiteral("Cidade :"), *d.cid, 1}, {f.rotuloUf, *d.est}});
    leiaute::linha(g, 2, {{QStringLiteral("Telefones :  DDD"), *d.ddd}, {QString(), *d.tel1}, {QString(), *d.tipo1},
                 {QStringLiteral("Telefone 2 :"), *d.tel2}, {QString(), *d.tipo2}});
    leiaute::linha(g, 3, {{f.rotuloContato, *d.contato, 1}});
    // This order is both the tab order the subclasses pass on and the index pairing copiarEndereco
    // uses, so every block lists the same kinds in the same positions.
    b.controles = {*d.end, *d.bairro, *d.cep, *d.cid, *d.est, *d.ddd, *d.tel1, *d.tipo1, *d.tel2, *d.tipo2, *d.contato};
    // A second block with the same n would replace the first one in m_enderecos.
    m_enderecos[n] = b.controles;
    return b;
}

// Os dois tipos de telefone em uso: com máscara (clientes) e texto (empresa).
template TelaCadastro::BlocoEndereco TelaCadastro::endereco(int, const FormatoEndereco &,
                                                            const Endereco<CampoMascara> &);
template TelaCadastro::BlocoEndereco TelaCadastro::endereco(int, const FormatoEndereco &, const Endereco<QLineEdit> &);

void TelaCadastro::concluirMontagem(const QList<QWidget *> &ordemTab)
{
    // The order is chained pair by pair, so a list of zero or one entries sets nothing.
    for (int i = 0; i + 1 < ordemTab.size(); ++i) QWidget::setTabOrder(ordemTab[i], ordemTab[i + 1]);
    campos::EnterComoTabNaTela(this);
    for (const Ligacao &l : m_ligacoes)
        if (l.tipo == Tipo::Opcao) campos::EnterComoTab(l.controle);
    // Every screen starts in consultation with its fields cleared.
    ModoConsulta();
    LimparCampos();
}

// ---- estados ----------------------------------------------------------------

void TelaCadastro::negrito(QWidget *w, bool sim)
{
    QFont f = w->font();
    // setFont is skipped when the weight is already right.
    if (f.bold() == sim) return;
    f.setBold(sim);
    w->setFont(f);
}

void TelaCadastro::definirLista(QComboBox *lista, bool fixa)
{
    const QString atual = lista->currentText();
    if (fixa) {
        if (lista->isEditable()) lista->setEditable(false);
        // A text that is not among the items makes findText return -1, so the fixed list then
        // shows nothing selected.
        lista->setCurrentIndex(lista->findText(atual));
        return;
    }
    if (!lista->isEditable()) {
        lista->setEditable(true);
        // A linha de edição é nova a cada troca: caixa e tamanho de novo.
        lista->setCompleter(nullptr);
        const int tamanho = lista->property(kTamanho).toInt();
        if (lista->property(kMaiusculas).toBool()) campos::MaiusculasForcadas(lista->lineEdit(), tamanho);
        else if (tamanho > 0) campos::TamanhoMaximo(lista->lineEdit(), tamanho);
    }
    // The text read before the switch is put back, since toggling editable can change what the box
    // shows.
    lista->setEditText(atual);
}

void TelaCadastro::listasFixas()
{
    for (QComboBox *c : m_listasFixasNoNovo) definirLista(c, true);
}

void TelaCadastro::listasEditaveis()
{
    for (const Ligacao &l : m_ligacoes)
        if (l.tipo == Tipo::Lista) definirLista(static_cast<QComboBox *>(l.controle), false);
}

void TelaCadastro::LimparCampos()
{
    for (const Ligacao &l : m_ligacoes) {
        switch (l.tipo) {
        case Tipo::Texto:
        case Tipo::Mascara:
        case Tipo::Codigo: static_cast<QLineEdit *>(l.controle)->clear(); break;
        case Tipo::Valor: static_cast<QLineEdit *>(l.controle)->setText(QStringLiteral("0,00")); break;
        case Tipo::Data:
            if (m_config.dataHojeAoLimpar) static_cast<QLineEdit *>(l.controle)->setText(relogio::hojeTexto());
            else static_cast<QLineEdit *>(l.controle)->clear();
            break;
        case Tipo::Lista: {
            auto *c = static_cast<QComboBox *>(l.controle);
            // The list is made editable first so that setEditText can blank it. Index -1 leaves no
            // item selected.
            definirLista(c, false);
            c->setCurrentIndex(-1);
            c->setEditText(QString());
            break;
        }
        case Tipo::Opcao: {
            auto *r = static_cast<QRadioButton *>(l.controle);
            // Auto-exclusive buttons refuse to uncheck the one that is checked, so exclusivity is
            // turned off for the moment of clearing.
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
            break;
        }
        }
    }
    // The subclass hook runs after the base clearing. Closing the cursor makes every clear end any
    // pending action.
    aoLimpar();
    if (m_cursor->aberto()) m_cursor->fechar();
}

void TelaCadastro::ModoEdicao()
{
    ToolBar1->habilitarSomente({BarraFerramentas::Gravar, BarraFerramentas::Cancelar});
    // receberDaPesquisa reads m_editando to cancel an edit in progress.
    m_editando = true;
}

QString TelaCadastro::proximoCodigo()
{
    QString ultimo;
    // The code comes from the last record in the order set by abrirCursor. An empty table passes
    // an empty string. On error, a warning is shown and the empty number makes Novo back out.
    if (m_cursor->ultimo()) ultimo = m_cursor->texto(m_config.campoCodigo);
    const numeracao::Proximo p = numeracao::proximoNumero(ultimo, numeracao::kDigitosCodigo);
    if (!p.ok()) msg::aviso(p.erro);
    return p.numero;
}

void TelaCadastro::recuperarDeFalha()
{
    if (m_cursor->aberto()) m_cursor->fechar();
}

void TelaCadastro::HabilitarCampos()
{
    for (const Ligacao &l : m_ligacoes) {
        // Code and date stay disabled while editing, because the code is proposed and DATA is
        // stamped at save. Only the code stays bold.
        const bool fixo = l.tipo == Tipo::Codigo || l.tipo == Tipo::Data;
        l.controle->setEnabled(!fixo);
        negrito(l.controle, l.tipo == Tipo::Codigo);
    }
}

void TelaCadastro::ModoConsulta()
{
    using B = BarraFerramentas;
    // In consultation, every bound control is disabled and bold, and the operation resets, so
    // Gravar does nothing until Novo or Alterar runs.
    ToolBar1->habilitarSomente({B::Novo, B::Alterar, B::Excluir, B::Consultar, B::Limpar, B::Imprimir, B::Retornar});
    for (const Ligacao &l : m_ligacoes) {
        l.controle->setEnabled(false);
        negrito(l.controle, true);
    }
    m_editando = false;
    m_operacao = Operacao::Nenhuma;
}

// ---- registro <-> controles ---------------------------------------------------

void TelaCadastro::carregar(const dados::Cursor &registro)
{
    // Lists are made editable so that stored values missing from the items still show.
    listasEditaveis();
    for (const Ligacao &l : m_ligacoes) {
        if (l.campo.isEmpty() || !l.naConsulta) continue;
        const QString t = registro.texto(l.campo);
        switch (l.tipo) {
        case Tipo::Valor: {
            bool ok = false;
            // A stored value that Reformatar cannot read is shown as it is.
            const QString v = dinheiro::Reformatar(t.trimmed(), &ok);
            static_cast<QLineEdit *>(l.controle)->setText(ok ? v : t);
            break;
        }
        case Tipo::Lista: static_cast<QComboBox *>(l.controle)->setEditText(t); break;
        case Tipo::Opcao: break;
        default: static_cast<QLineEdit *>(l.controle)->setText(t); break;
        }
    }
}

void TelaCadastro::escreverRegistro(dados::Cursor &c)
{
    // Texto nulo do Qt iria como NULL; a tabela guarda texto vazio.
    auto gravar = [&c](const QString &campo, const QString &t) {
        c.definirTexto(campo, t.isNull() ? QString(QLatin1String("")) : t);
    };
    for (const Ligacao &l : m_ligacoes) {
        if (l.campo.isEmpty()) continue;
        switch (l.tipo) {
        case Tipo::Data:
        case Tipo::Opcao: break;  // a data é a de hoje, posta por quem grava
        case Tipo::Codigo: gravar(l.campo, static_cast<QLineEdit *>(l.controle)->text().trimmed()); break;
        case Tipo::Mascara: {
            // O texto do campo com os literais, como a tela o mostra ("     -   "
            // num CEP não digitado); só a data vazia grava vazio, que é o que
            // o campo de data da tabela guarda.
            auto *m = static_cast<CampoMascara *>(l.controle);
            const bool dataVazia = m->vazio() && m->textoVazio() == campos::dataVazia();
            gravar(l.campo, dataVazia ? QString() : m->text());
            break;
        }
        // Editable lists save whatever text was typed, even text not among the items.
        case Tipo::Lista: gravar(l.campo, static_cast<QComboBox *>(l.controle)->currentText()); break;
        default: gravar(l.campo, static_cast<QLineEdit *>(l.controle)->text()); break;
        }
    }
}

void TelaCadastro::copiarEndereco(int de, int para)
{
    const QList<QWidget *> origem = m_enderecos.value(de);
    const QList<QWidget *> destino = m_enderecos.value(para);
    // Controls are paired by index, up to the shorter of the two blocks.
    for (int i = 0; i < origem.size() && i < destino.size(); ++i) {
        if (auto *lista = qobject_cast<QComboBox *>(destino[i])) {
            definirLista(lista, false);
            // The destination list is made editable so it accepts any text from the origin.
            lista->setEditText(static_cast<QComboBox *>(origem[i])->currentText());
        } else {
            static_cast<QLineEdit *>(destino[i])->setText(static_cast<QLineEdit *>(origem[i])->text());
        }
    }
}

QString TelaCadastro::codigoAtual() const
{
    auto *e = qobject_cast<QLineEdit *>(m_codigo);
    return e ? e->text().trimmed() : QString();
}

void TelaCadastro::abrirCursor()
{
    // The order is applied before each opening, so ultimo and temRegistro follow it.
    if (!m_config.ordem.isEmpty()) m_cursor->definirOrdem(m_config.ordem);
    m_cursor->abrir();
}

QList<QWidget *> TelaCadastro::camposDoTesteVazio() const
{
    // Code, value, date and radio controls are left out: the code is proposed, the value is always
    // "0,00" and the date may be today's, so they would make every form look filled.
    QList<QWidget *> r;
    for (const Ligacao &l : m_ligacoes)
        if (l.tipo == Tipo::Texto || l.tipo == Tipo::Mascara || l.tipo == Tipo::Lista) r.append(l.controle);
    return r;
}

bool TelaCadastro::prepararGravacao()
{
    // O clique na barra não tira o foco do campo: o valor digitado ainda
    // pode estar sem formato, e um texto que não é número não vai à tabela.
    for (const Ligacao &l : m_ligacoes)
        if (l.tipo == Tipo::Valor && !campos::FormatarValorAgora(static_cast<QLineEdit *>(l.controle))) return false;
    return true;
}

// O código proposto pelo "&Novo" está sempre preenchido, então o teste pelo
// código nunca barrava nada e gravava registros sem nome; aqui o nome é
// sempre exigido e o código não conta como campo digitado.
bool TelaCadastro::ValidarRegistro()
{
    // The loop stops at the first control with text.
    bool todosVazios = true;
    for (QWidget *w : camposDoTesteVazio())
        if (!textoParaTeste(w).isEmpty()) {
            todosVazios = false;
            break;
        }
    QWidget *nome = campoNome();
    if (todosVazios) {
        msg::aviso(avisoTodosEmBranco());
        nome->setFocus();
        return false;
    }
    // The name field is checked on its own, so a form with only an address filled still fails with
    // nomeObrigatorio.
    if (textoParaTeste(nome).isEmpty()) {
        msg::aviso(m_config.nomeObrigatorio);
        nome->setFocus();
        return false;
    }
    return true;
}

// ---- botões -------------------------------------------------------------------

void TelaCadastro::Btn_NovoClick()
{
    LimparCampos();
    ModoEdicao();
    HabilitarCampos();
    abrirCursor();
    focoNovo()->setFocus();
    listasFixas();
    // aoNovo runs with the cursor open and before the code is proposed.
    aoNovo();
    const QString novo = proximoCodigo();
    // If no code can be proposed, the screen goes back to consultation with the fields cleared,
    // and the operation stays Nenhuma.
    if (novo.isEmpty()) {
        ModoConsulta();
        LimparCampos();
        return;
    }
    static_cast<QLineEdit *>(m_codigo)->setText(novo);
    m_operacao = Operacao::Inclusao;
}

void TelaCadastro::Btn_AlterarClick()
{
    const QString cod = codigoAtual();
    if (cod.isEmpty()) {
        msg::aviso(QStringLiteral("Selecione o registro que será alterado."));
        return;
    }
    abrirCursor();
    // Pela chave exata: o "mais próximo" travaria outro registro se este
    // tivesse sido excluído.
    if (!m_cursor->localizarChave({cod})) {
        m_cursor->fechar();
        msg::aviso(QStringLiteral("Este registro foi excluído por outro usuário."));
        LimparCampos();
        return;
    }
    // If the lock fails, the cursor is already closed and the screen stays in consultation.
    if (!travarRegistro()) return;
    ModoEdicao();
    HabilitarCampos();
    m_operacao = Operacao::Alteracao;
    focoAlterar()->setFocus();
}

void TelaCadastro::Btn_GravarClick()
{
    if (!prepararGravacao() || !ValidarRegistro()) return;
    abrirCursor();
    const QString cod = codigoAtual();
    // The exact key lookup and the operation together choose insert, update, a new code or
    // refusal.
    const bool existe = m_cursor->localizarChave({cod});
    if (m_operacao == Operacao::Inclusao && existe) {
        // Outro cadastro tomou o código entre o "&Novo" e o "&Gravar": nada
        // muda na tabela; a tela propõe o código seguinte e segue em edição.
        const QString novo = proximoCodigo();
        m_cursor->fechar();
        if (novo.isEmpty()) return;
        static_cast<QLineEdit *>(m_codigo)->setText(novo);
        msg::aviso(QStringLiteral("O código %1 já está cadastrado; nada foi gravado. O novo código é %2: grave de "
                                  "novo para incluir.")
                       .arg(cod, novo));
        return;
    }
    if (m_operacao == Operacao::Alteracao && !existe) {
        m_cursor->fechar();
        msg::aviso(avisoExcluido());
        return;
    }
    // With no operation in progress, the cursor is closed and nothing is written.
    if (m_operacao == Operacao::Nenhuma) {
        m_cursor->fechar();
        return;
    }
    // A false result keeps the screen in editing, so the user can try again.
    if (!gravarRegistro(existe)) return;
    ModoConsulta();
    LimparCampos();
}

bool TelaCadastro::travarRegistro()
{
    // editar fails while another user holds the record. The cursor is closed so the next action
    // opens it fresh.
    if (m_cursor->editar()) return true;
    m_cursor->fechar();
    msg::aviso(avisoTravado());
    return false;
}

bool TelaCadastro::gravarRegistro(bool existe)
{
    if (existe) {
        if (!travarRegistro()) return false;
    } else {
        m_cursor->inserir();
    }
    escreverRegistro(*m_cursor);
    // DATA is stamped after escreverRegistro, so every save writes today's date whatever the date
    // control shows.
    m_cursor->definirTexto(QStringLiteral("DATA"), relogio::hojeTexto());
    m_cursor->gravar();
    m_cursor->fechar();
    // Quem lê pelos cursores compartilhados vê a mudança já.
    acesso::banco().atualizarCursores();
    return true;
}

void TelaCadastro::Btn_CancelClick()
{
    ModoConsulta();
    LimparCampos();
}

void TelaCadastro::Btn_LimparClick()
{
    ModoConsulta();
    LimparCampos();
}

void TelaCadastro::Btn_ExcluirClick()
{
    const QString cod = codigoAtual();
    if (cod.isEmpty()) {
        msg::aviso(QStringLiteral("Selecione o registro que será excluído"));
        return;
    }
    if (!msg::confirmar(m_config.perguntaExcluir)) return;
    abrirCursor();
    // Pela chave exata: o "mais próximo" apagaria o vizinho de um registro
    // que outro já tivesse excluído.
    if (m_cursor->localizarChave({cod})) m_cursor->excluir();
    m_cursor->fechar();
    // The cursors are refreshed even when the key was not found, because another user's deletion
    // also changes what they show.
    acesso::banco().atualizarCursores();
    LimparCampos();
}

pesquisa::DialogoPesquisa *TelaCadastro::dialogoPesquisa()
{
    if (m_config.pesquisa.isEmpty()) return nullptr;
    // A dialog already registered under the name is reused; a new one is created only when none
    // exists.
    if (auto *d = telas::buscar<pesquisa::DialogoPesquisa>(m_config.pesquisa)) return d;
    return criarPesquisa();
}

void TelaCadastro::Btn_ConsultarClick()
{
    // The form is cleared first, so the chosen record fills an empty screen.
    LimparCampos();
    if (auto *d = dialogoPesquisa()) pesquisa::AbrirPesquisa(d, m_config.chavePesquisa);
}

bool TelaCadastro::receberDaPesquisa(const dados::Cursor &registro)
{
    // A pesquisa não é modal: com um "&Novo" ou "&Alterar" aberto no meio,
    // a escolha cancela a edição, senão a gravação cairia noutro registro.
    if (m_editando) {
        ModoConsulta();
        LimparCampos();
    }
    // The rows of every binding with a column are loaded, and the route is told the record was
    // taken.
    carregar(registro);
    return true;
}

void TelaCadastro::Btn_RetornarClick()
{
    LimparCampos();
    close();
    // The dialog's cursor is closed only while the dialog is hidden, so a search still on screen
    // keeps working.
    if (auto *d = telas::buscar<pesquisa::DialogoPesquisa>(m_config.pesquisa); d && !d->isVisible()) d->fecharCursor();
}
