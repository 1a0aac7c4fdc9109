/*
 * Supplies the shared pieces of the operation screens: document numbering, exact-key lookup,
 * lookup of a typed registry code that refuses unknown or blocked records, and the TelaOperacao
 * base. The base builds the nine-button toolbar and the date label, and it routes each button to a
 * virtual handler. A screen calls definirCampos once and then switches between modoConsulta and
 * modoEdicao. ligarCodigo ties a code field's exit to buscarCodigo and registers the search route
 * through ligarPesquisa; those routes are kept in m_rotas and removed by the destructor.
 */
#include "telaoperacao.h"

#include "algarismos.h"
#include "campos.h"
#include "datamodule.h"
#include "mensagens.h"
#include "numeracao.h"
#include "pesquisa.h"
#include "pesquisarotas.h"
#include "relogio.h"
#include "textovalor.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace operacao {

dados::BancoDados &banco() { return TDataModule1::instancia()->banco(); }

// Walks backwards from the last key in campo order, skipping keys that are not all digits. For
// example, with keys 0000000007 and ABC, ABC is skipped and 0000000007 becomes the base. If no
// numeric key exists, an empty string is passed on to numeracao::proximoNumero.
QString proximoNumero(const QString &tabela, const QString &campo, QString *erro)
{
    dados::Cursor c(banco(), tabela);
    c.definirOrdem(campo);
    c.abrir();
    // Do fim da ordem para trás até o primeiro número de verdade: letras
    // ordenam depois dos algarismos e não podem virar "0000000001".
    bool achou = c.ultimo();
    while (achou && !algarismos::somente(c.texto(campo).trimmed())) achou = c.anterior();
    const numeracao::Proximo p =
        numeracao::proximoNumero(achou ? c.texto(campo).trimmed() : QString(), numeracao::kDigitosDocumento);
    // p.numero is returned even on failure; the message is written only when the caller passed a
    // pointer.
    if (!p.ok() && erro) *erro = p.erro;
    return p.numero;
}

std::unique_ptr<dados::Cursor> registroExato(const QString &tabela, const QString &valorChave)
{
    // An empty key is refused before any cursor opens. On success the caller owns the cursor; when
    // the lookup fails the cursor is freed on return.
    if (valorChave.isEmpty()) return nullptr;
    auto c = std::make_unique<dados::Cursor>(banco(), tabela);
    c->abrir();
    if (!c->localizarChave({valorChave})) return nullptr;
    return c;
}

std::unique_ptr<dados::Cursor> buscarCodigo(QLineEdit *campo, const RegraCodigo &regra)
{
    if (campo->text().isEmpty()) return nullptr;
    // The padded code is written back into the field before the lookup, so the field shows the
    // six-digit form that was actually searched.
    const QString codigo = algarismos::comZeros(campo->text(), 6);
    campo->setText(codigo);
    auto c = registroExato(regra.tabela, codigo);
    // Só clientes e motociclistas têm situação; a tabela de recusas diz quem recusa.
    const QString bloqueado = pesquisa::recusaBloqueadoDigitado(regra.dialogo, regra.chave);
    QString recusa;
    // An unknown code is always refused. A BLOQUEADO record is refused only when the refusal table
    // gives this dialog/key a message; an empty message accepts it.
    if (!c) recusa = regra.inexistente;
    else if (!bloqueado.isEmpty() && c->texto(QStringLiteral("SITUACAO")).trimmed() == QLatin1String("BLOQUEADO"))
        recusa = bloqueado;
    if (recusa.isEmpty()) return c;
    // On refusal the field is cleared and gets focus back; the caller gets nullptr, so the exit
    // handler does not run preencher.
    msg::duvida(recusa);
    campo->clear();
    campos::DevolverFoco(campo);
    return nullptr;
}

}  // namespace operacao

// ---------------------------------------------------------------- tela

namespace {

// Enter no código vazio abre a pesquisa; com texto anda como Tab.
class EnterPesquisa : public QObject {
public:
    // The filter's parent is the field, so Qt deletes it along with the field.
    EnterPesquisa(QLineEdit *campo, std::function<void()> abrir) : QObject(campo), m_abrir(std::move(abrir)) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Every key except Return/Enter passes through. Enter is consumed in both branches, so the
        // field's own Enter handling never runs.
        if (e->type() != QEvent::KeyPress) return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        auto *campo = static_cast<QLineEdit *>(o);
        if (campo->text().isEmpty()) m_abrir();
        else campos::AvancarFoco(campo);
        return true;
    }

private:
    std::function<void()> m_abrir;
};

}  // namespace

TelaOperacao::TelaOperacao(const QString &classe, const QString &titulo, QWidget *parent) : Tela(classe, titulo, parent)
{
    setToolTipDuration(-1);
    ToolBar1 = new BarraFerramentas(this);
    Btn_Novo = ToolBar1->botao(BarraFerramentas::Novo);
    Btn_Alterar = ToolBar1->botao(BarraFerramentas::Alterar);
    Btn_Gravar = ToolBar1->botao(BarraFerramentas::Gravar);
    Btn_Cancel = ToolBar1->botao(BarraFerramentas::Cancelar);
    Btn_Excluir = ToolBar1->botao(BarraFerramentas::Excluir);
    Btn_Consultar = ToolBar1->botao(BarraFerramentas::Consultar);
    Btn_Limpar = ToolBar1->botao(BarraFerramentas::Limpar);
    Btn_Imprimir = ToolBar1->botao(BarraFerramentas::Imprimir);
    Btn_Retornar = ToolBar1->botao(BarraFerramentas::Retornar);
    // The table is indexed by the enum value b in the loop below, so its order must match
    // BarraFerramentas::Botao; otherwise a button would call another button's handler.
    const std::pair<QPushButton *, void (TelaOperacao::*)()> passos[] = {
        {Btn_Novo, &TelaOperacao::Btn_NovoClick},         {Btn_Alterar, &TelaOperacao::Btn_AlterarClick},
        {Btn_Gravar, &TelaOperacao::Btn_GravarClick},     {Btn_Cancel, &TelaOperacao::Btn_CancelClick},
        {Btn_Excluir, &TelaOperacao::Btn_ExcluirClick},   {Btn_Consultar, &TelaOperacao::Btn_ConsultarClick},
        {Btn_Limpar, &TelaOperacao::Btn_LimparClick},     {Btn_Imprimir, &TelaOperacao::Btn_ImprimirClick},
        {Btn_Retornar, &TelaOperacao::Btn_RetornarClick},
    };
    // The call goes through a member pointer, so an override in the derived screen runs; the base
    // versions do nothing.
    for (int b = 0; b < BarraFerramentas::Total; ++b)
        ToolBar1->ligar(BarraFerramentas::Botao(b), this, [this, f = passos[b].second] { (this->*f)(); });
    // Dicas comuns às telas de operação.
    ToolBar1->definirDica(BarraFerramentas::Novo, QStringLiteral("Incluir novos dados"));
    ToolBar1->definirDica(BarraFerramentas::Cancelar, QStringLiteral("Cancelar a operação"));
    Lbdata = new QLabel(this);
    Lbdata->setObjectName(QStringLiteral("Lbdata"));
    Lbdata->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont fb = Lbdata->font();
    fb.setBold(true);
    Lbdata->setFont(fb);
    // Criado vazio: sem largura mínima a barra o espreme e a data sai cortada.
    Lbdata->setMinimumWidth(QFontMetrics(fb).horizontalAdvance(QStringLiteral("00/00/0000")) + 4);

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(ToolBar1, 1);
    topo->addWidget(Lbdata);
    raiz->addLayout(topo);
    m_corpo = new QVBoxLayout;
    raiz->addLayout(m_corpo, 1);
}

TelaOperacao::~TelaOperacao()
{
    // Removes every route that ligarPesquisa registered, so the search keeps no route that points
    // at this screen.
    for (const auto &r : m_rotas) pesquisa::removerRota(r.first, r.second);
}

void TelaOperacao::ativar() { Lbdata->setText(relogio::hojeTexto()); }

void TelaOperacao::habilitar(QWidget *w, bool sim)
{
    w->setEnabled(sim);
    QFont f = w->font();
    // The font is reset only when its boldness has to change.
    if (f.bold() == !sim) return;
    f.setBold(!sim);
    w->setFont(f);
}

void TelaOperacao::definirCampos(const QList<QWidget *> &dados, const QList<QWidget *> &editaveis)
{
    m_dados = dados;
    m_editaveis = editaveis;
}

void TelaOperacao::modoConsulta(std::initializer_list<BarraFerramentas::Botao> botoes)
{
    m_editando = false;
    for (QWidget *w : m_dados) habilitar(w, false);
    ToolBar1->habilitarSomente(botoes);
}

void TelaOperacao::modoEdicao(std::initializer_list<BarraFerramentas::Botao> botoes)
{
    m_editando = true;
    // A widget listed in dados but not in editaveis stays disabled and bold even while editing.
    for (QWidget *w : m_dados) habilitar(w, m_editaveis.contains(w));
    ToolBar1->habilitarSomente(botoes);
}

void TelaOperacao::ligarCodigo(QLineEdit *campo, QPushButton *botaoPesquisa, const operacao::RegraCodigo &regra,
                               std::function<void(const dados::Cursor &)> preencher, QWidget *focoDepois,
                               bool enterAbrePesquisa)
{
    // regra and preencher are captured by value because the lambda runs later, on each exit from
    // the field, after this call has returned.
    campos::aoSair(campo, [campo, regra, preencher] {
        if (auto c = operacao::buscarCodigo(campo, regra)) preencher(*c);
    });
    auto abrir = [regra] { pesquisa::AbrirPesquisa(regra.dialogo, regra.chave); };
    if (botaoPesquisa) connect(botaoPesquisa, &QPushButton::clicked, this, abrir);
    if (enterAbrePesquisa) {
        campos::TeclaPropria(campo);
        campo->installEventFilter(new EnterPesquisa(campo, abrir));
    }
    // A pesquisa recusa o bloqueado pela mesma tabela antes de chegar aqui.
    ligarPesquisa(regra.dialogo, regra.chave, std::move(preencher), focoDepois);
}

void TelaOperacao::ligarPesquisa(const QString &dialogo, const QString &chave,
                                 std::function<void(const dados::Cursor &)> copiar, QWidget *focoDepois)
{
    // A choice in the dialog is always accepted (true) once it has been copied.
    pesquisa::registrarRota(
        dialogo, chave, this,
        [copiar](const dados::Cursor &c, pesquisa::DialogoPesquisa &) {
            copiar(c);
            return true;
        },
        focoDepois);
    m_rotas.append({dialogo, chave});
}

bool TelaOperacao::exigirSelecao(const QLineEdit *numero, const QString &mensagem)
{
    // Text that is only blanks counts as no selection.
    if (!numero->text().trimmed().isEmpty()) return true;
    msg::aviso(mensagem);
    return false;
}
