/*
 * Ties the nine toolbar buttons to the virtual Btn_...Click hooks and puts the toolbar row, with
 * the day's date if asked for, at the top of the window layout. It also links cadastro code fields
 * and search buttons to the search dialogs. Each route registered with pesquisa is recorded in
 * m_rotas and removed in the destructor, so no route outlives its screen. The EnterPesquisa filter
 * is parented to its field and goes away with it.
 */
#include "common/telabarra.h"

#include "common/campos.h"
#include "common/codigocadastro.h"
#include "common/mensagens.h"
#include "common/pesquisa.h"
#include "common/pesquisarotas.h"
#include "nucleo/relogio.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Enter no código vazio abre a pesquisa; com texto anda como Tab.
class EnterPesquisa : public QObject {
public:
    EnterPesquisa(QLineEdit *campo, std::function<void()> abrir) : QObject(campo), m_abrir(std::move(abrir)) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only key presses are looked at; every other event passes through.
        if (e->type() != QEvent::KeyPress) return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        auto *campo = static_cast<QLineEdit *>(o);
        // Opening reads the table, so it runs through msg::protegido, like the search buttons do.
        if (campo->text().isEmpty()) msg::protegido(m_abrir);
        else campos::AvancarFoco(campo);
        // Returning true eats the Enter in both branches, so the QLineEdit itself never sees it.
        return true;
    }

private:
    std::function<void()> m_abrir;
};

}  // namespace

TelaBarra::TelaBarra(const QString &classe, const QString &titulo, QWidget *parent) : Tela(classe, titulo, parent)
{
    ToolBar1 = new BarraFerramentas(this);
    using B = BarraFerramentas;
    // Both arrays follow the BarraFerramentas::Botao order, so index b picks a button and its
    // hook. A new button needs the same position in both arrays and a matching B::Total.
    QPushButton **botoes[B::Total] = {&Btn_Novo,      &Btn_Alterar, &Btn_Gravar,   &Btn_Cancel,  &Btn_Excluir,
                                      &Btn_Consultar, &Btn_Limpar,  &Btn_Imprimir, &Btn_Retornar};
    void (TelaBarra::*const acoes[B::Total])() = {
        &TelaBarra::Btn_NovoClick,      &TelaBarra::Btn_AlterarClick, &TelaBarra::Btn_GravarClick,
        &TelaBarra::Btn_CancelClick,    &TelaBarra::Btn_ExcluirClick, &TelaBarra::Btn_ConsultarClick,
        &TelaBarra::Btn_LimparClick,    &TelaBarra::Btn_ImprimirClick, &TelaBarra::Btn_RetornarClick,
    };
    for (int b = 0; b < B::Total; ++b) {
        *botoes[b] = ToolBar1->botao(B::Botao(b));
        // The member pointer is called through this, so a derived screen's override runs.
        // recuperarDeFalha is passed as the handler for a failure inside the button.
        ToolBar1->ligar(
            B::Botao(b), this, [this, f = acoes[b]] { (this->*f)(); }, [this] { recuperarDeFalha(); });
    }
    m_raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(ToolBar1, 1);
    m_raiz->addLayout(topo);
}

TelaBarra::~TelaBarra()
{
    for (const auto &r : m_rotas) pesquisa::removerRota(r.first, r.second);
}

QLabel *TelaBarra::mostrarData()
{
    Lbdata = new QLabel(this);
    Lbdata->setObjectName(QStringLiteral("Lbdata"));
    Lbdata->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = Lbdata->font();
    f.setBold(true);
    Lbdata->setFont(f);
    // Sem largura mínima a barra espreme o rótulo e a data sai cortada.
    Lbdata->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("00/00/0000")) + 4);
    Lbdata->setText(relogio::hojeTexto());
    // itemAt(0) is the topo row added in the constructor, and the cast assumes it is still that
    // QHBoxLayout. Nothing may be inserted before it.
    static_cast<QHBoxLayout *>(m_raiz->itemAt(0)->layout())->addWidget(Lbdata);
    return Lbdata;
}

void TelaBarra::ativar()
{
    // Runs on every exibir, so a screen shown again on a later day shows the new date.
    if (Lbdata) Lbdata->setText(relogio::hojeTexto());
}

void TelaBarra::abrirPesquisaPor(QPushButton *botao, const QString &dialogo, const QString &chave)
{
    campos::AoClicarSemSaida(botao, this, [dialogo, chave] { pesquisa::AbrirPesquisa(dialogo, chave); });
}

void TelaBarra::ligarCodigo(QLineEdit *campo, QPushButton *botaoPesquisa, const operacao::RegraCodigo &regra,
                            std::function<void(const dados::Cursor &)> preencher, QWidget *focoDepois,
                            bool enterAbrePesquisa)
{
    campos::aoSair(campo, [campo, regra, preencher] {
        // preencher runs only when buscarCodigo returns a record.
        if (auto c = operacao::buscarCodigo(campo, regra)) preencher(*c);
    });
    if (botaoPesquisa) abrirPesquisaPor(botaoPesquisa, regra.dialogo, regra.chave);
    if (enterAbrePesquisa) {
        campos::TeclaPropria(campo);
        campo->installEventFilter(
            new EnterPesquisa(campo, [regra] { pesquisa::AbrirPesquisa(regra.dialogo, regra.chave); }));
    }
    // A pesquisa recusa o bloqueado pela mesma tabela antes de chegar aqui.
    pesquisa::registrarRota(
        regra.dialogo, regra.chave, this,
        [recusar = regra.recusaPropria, preencher](const dados::Cursor &c, pesquisa::DialogoPesquisa &) {
            // recusaPropria may be empty, which means no refusal. A non-empty message is shown and
            // false is returned, so the record is not copied.
            const QString recusa = recusar ? recusar(c) : QString();
            if (!recusa.isEmpty()) {
                msg::duvida(recusa);
                return false;
            }
            preencher(c);
            return true;
        },
        focoDepois);
    // Recorded so that the destructor removes the same dialog and key pair.
    m_rotas.append({regra.dialogo, regra.chave});
}

void TelaBarra::ligarPesquisa(const QString &dialogo, const QString &chave,
                              std::function<void(const dados::Cursor &)> copiar, QWidget *focoDepois)
{
    pesquisa::registrarRota(
        dialogo, chave, this,
        [copiar](const dados::Cursor &c, pesquisa::DialogoPesquisa &) {
            copiar(c);
            return true;
        },
        focoDepois);
    m_rotas.append({dialogo, chave});
}
