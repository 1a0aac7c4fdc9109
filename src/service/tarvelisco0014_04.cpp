/*
 * Pairs a password screen with the screen that edits the service-order footer text (TEXTO) and the
 * printer type (IMPRESSORA) in tbsenha. After a correct password, senhaCorreta shows the text
 * screen and carregar loads both values. Confirm writes both through parametros::gravar and closes
 * the two screens. Clear and Return reset the text, the radio choice, the counter and the password
 * field. A key filter on the text edit keeps a typed-key counter and turns Enter into a focus
 * move.
 */
#include "service/tarvelisco0014_04.h"

#include "common/campos.h"
#include "common/mensagens.h"
#include "service/parametrosordem.h"
#include "common/telas.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const QString kSenha = QStringLiteral("TTarvelisco0014_04");
const QString kTexto = QStringLiteral("TTarvelisco0014_041");
// Cap on the footer text, matching the 610 stated in the note under the edit.
constexpr int kMaximo = 610;
}  // namespace

TTarvelisco0014_04::TTarvelisco0014_04(QWidget *parent)
    : TelaSenhaAcesso(kSenha, QStringLiteral("Senha de Acesso"), parent)
{
}

void TTarvelisco0014_04::senhaCorreta()
{
    // If the text screen is not registered, the correct password does nothing.
    auto *t = telas::buscar<TTarvelisco0014_041>(kTexto);
    if (!t) return;
    t->exibir();
    t->carregar();
}

TTarvelisco0014_041::TTarvelisco0014_041(QWidget *parent)
    : Tela(kTexto, QStringLiteral("Texto para a Ordem de Serviço"), parent)
{
    auto *lbl = new QLabel(QStringLiteral("Digite o texto que deseja que saia na Ordem de Serviço"), this);
    lbl->setObjectName(QStringLiteral("Label1"));
    EdTexto = new QTextEdit(this);
    EdTexto->setObjectName(QStringLiteral("EdTexto"));
    EdTexto->setAcceptRichText(false);
    EdTexto->setMinimumSize(520, 110);
    // Lets eventFilter see the edit's key presses, to count them and to intercept Enter.
    EdTexto->installEventFilter(this);
    // O limite vale também para texto colado, não só para o digitado.
    connect(EdTexto, &QTextEdit::textChanged, this, [this] {
        const QString t = EdTexto->toPlainText();
        if (t.size() <= kMaximo) return;
        // Blocking signals keeps setPlainText from re-entering this slot. The cursor is then moved
        // to the end, so pasting 700 characters keeps the first 610 with the cursor after the last
        // one.
        QSignalBlocker b(EdTexto);
        EdTexto->setPlainText(t.left(kMaximo));
        EdTexto->moveCursor(QTextCursor::End);
    });

    auto *nota = new QLabel(
        QStringLiteral("OBSERVAÇÃO : SÓ DEVE SER ESCRITA NO MÁXIMO QUATRO LINHAS (TOTAL DE CARACTERES 610)."), this);
    nota->setObjectName(QStringLiteral("Label2"));
    QFont f = nota->font();
    f.setBold(true);
    nota->setFont(f);
    nota->setWordWrap(true);

    auto *lblTotal = new QLabel(QStringLiteral("Total de caracteres digitados : "), this);
    lblTotal->setObjectName(QStringLiteral("Label3"));
    Lbchar = new QLabel(this);
    Lbchar->setObjectName(QStringLiteral("Lbchar"));
    Lbchar->setMinimumWidth(30);

    Edimp = new QGroupBox(QStringLiteral("    Tipo de Impressão :    "), this);
    Edimp->setObjectName(QStringLiteral("Edimp"));
    auto *g = new QHBoxLayout(Edimp);
    Edimp_0 = new QRadioButton(QStringLiteral("Jato de Tinta"), Edimp);
    Edimp_0->setObjectName(QStringLiteral("Edimp_0"));
    Edimp_1 = new QRadioButton(QStringLiteral("Matricial"), Edimp);
    Edimp_1->setObjectName(QStringLiteral("Edimp_1"));
    // Do tamanho do texto: o clique só vale sobre a bolinha e a legenda.
    for (QRadioButton *r : {Edimp_0, Edimp_1}) r->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    g->addWidget(Edimp_0);
    g->addSpacing(40);
    g->addWidget(Edimp_1);
    g->addStretch();
    // The group with ids 0 and 1 is what makes the two radio buttons exclusive.
    m_grupo = new QButtonGroup(this);
    m_grupo->addButton(Edimp_0, 0);
    m_grupo->addButton(Edimp_1, 1);

    const telapequena::Botoes b = telapequena::botoes(
        this, [this] { Btn_LimparClick(); }, [this] { Btn_ConfirmarClick(); }, [this] { Btn_RetornarClick(); });
    Btn_Limpar = b.limpar;
    Btn_Confirmar = b.confirmar;
    Btn_Retornar = b.retornar;

    auto *total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(lblTotal);
    total->addWidget(Lbchar);
    b.fila->addStretch();
    auto *l = new QVBoxLayout(this);
    l->addLayout(b.fila);
    l->addWidget(lbl);
    l->addWidget(EdTexto, 1);
    l->addWidget(nota);
    l->addLayout(total);
    l->addWidget(Edimp);
}

// An exclusive group will not let its checked button be unchecked. Exclusivity is therefore lifted
// while both are cleared, then restored.
void TTarvelisco0014_041::semSelecao()
{
    m_grupo->setExclusive(false);
    Edimp_0->setChecked(false);
    Edimp_1->setChecked(false);
    m_grupo->setExclusive(true);
}

void TTarvelisco0014_041::mostrarContagem() { Lbchar->setText(QString::number(m_contagem)); }

void TTarvelisco0014_041::carregar()
{
    const QString texto = parametros::ler(QStringLiteral("TEXTO"));
    const QString imp = parametros::ler(QStringLiteral("IMPRESSORA"));
    EdTexto->setPlainText(texto);
    // The counter starts from the loaded text's length. From then on only eventFilter changes it.
    m_contagem = int(texto.size());
    mostrarContagem();
    // "True" checks Jato de Tinta and "False" checks Matricial. An empty value clears both. Any
    // other value leaves the radios as they were.
    if (imp == QLatin1String("True")) Edimp_0->setChecked(true);
    else if (imp == QLatin1String("False")) Edimp_1->setChecked(true);
    else if (imp.isEmpty()) semSelecao();
    EdTexto->setFocus();
    EdTexto->moveCursor(QTextCursor::End);
}

// A contagem é um registro das teclas, não a medida do texto.
bool TTarvelisco0014_041::eventFilter(QObject *o, QEvent *e)
{
    if (o == EdTexto && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Enter is consumed, so no line break ever enters the text and focus moves on instead.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            campos::AvancarFoco(EdTexto);  // o texto fica um parágrafo só
            return true;
        }
        if (k->key() == Qt::Key_Backspace) {
            // Backspace lowers the count, never below zero. Any key that produces text raises it
            // by one. For example, typing "ab" then Backspace shows 1, whatever was selected or
            // deleted.
            if (m_contagem > 0) --m_contagem;
        } else if (!k->text().isEmpty()) {
            ++m_contagem;
        }
        mostrarContagem();
    }
    // Counted keys are not consumed here. The result comes from Tela::eventFilter.
    return Tela::eventFilter(o, e);
}

void TTarvelisco0014_041::limparCampos()
{
    EdTexto->clear();
    Lbchar->clear();
    m_contagem = 0;
    semSelecao();
    // Clearing the password field makes the next opening ask for the password again.
    if (auto *s = telas::buscar<TelaSenha>(kSenha)) s->Edsenha->clear();
}

void TTarvelisco0014_041::fecharAmbas()
{
    limparCampos();
    if (auto *s = telas::buscar<TelaSenha>(kSenha)) s->hide();
    hide();
}

void TTarvelisco0014_041::Btn_ConfirmarClick()
{
    const QString texto = EdTexto->toPlainText();
    // Declining the empty-text confirmation closes both screens without writing anything.
    // Accepting writes an empty TEXTO.
    if (texto.isEmpty() && !msg::confirmar(QStringLiteral("Confirma gravação do texto em branco"))) {
        fecharAmbas();
        return;
    }
    // With neither radio checked, IMPRESSORA is written as "False", the same as Matricial.
    const QString imp = Edimp_0->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    // When another user holds the record, gravar has already warned. The screen stays open with
    // the typed text.
    if (!parametros::gravar({{QStringLiteral("IMPRESSORA"), imp}, {QStringLiteral("TEXTO"), texto}})) return;
    fecharAmbas();
}

void TTarvelisco0014_041::Btn_LimparClick()
{
    limparCampos();
    EdTexto->setFocus();
}

void TTarvelisco0014_041::Btn_RetornarClick() { fecharAmbas(); }
