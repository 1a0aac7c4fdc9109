/*
 * Runs a script of Passo steps against the live program windows and data, one step per event-loop
 * turn. While it exists, the Executor is the message interceptor: program messages are queued for
 * later checks, and questions or folder choices are answered from queues filled by earlier steps.
 * A zero-interval timer calls proximoPasso, which runs one step through rodar and ends the loop
 * with code 0 at the end of the script, or 1 at the first failure. Steps simulate keys and clicks
 * with QTest, compare widget text and state, and seed or read tables, including draft tables kept
 * in separate files. Each failure prints the script file, the step's line and text, and what was
 * expected and found to stderr.
 */
#include "executor.h"

#include "data/bancodados.h"
#include "common/campos.h"
#include "data/consulta.h"
#include "data/datamodule.h"
#include "data/esquema.h"
#include "data/errodados.h"
#include "app/programa.h"
#include "nucleo/relogio.h"
#include "common/senhaacesso.h"
#include "common/tarefalonga.h"
#include "data/senhas.h"
#include "app/tarvelisco000_0.h"
#include "common/telas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringDecoder>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <cstdio>
#include <memory>

namespace {

QString nomeIcone(msg::Icone i)
{
    // Used only in failure text; Nenhum, and any value the switch does not list, falls through to
    // "sem ícone".
    switch (i) {
    case msg::Icone::Informacao: return QStringLiteral("informação");
    case msg::Icone::Aviso: return QStringLiteral("advertência");
    case msg::Icone::Pergunta: return QStringLiteral("interrogação");
    case msg::Icone::Erro: return QStringLiteral("erro");
    case msg::Icone::Nenhum: break;
    }
    return QStringLiteral("sem ícone");
}

// Writes one line to stderr in the local 8-bit encoding.
void escrever(const QString &s) { std::fprintf(stderr, "%s\n", s.toLocal8Bit().constData()); }

// Uma tecla com o caractere dado (um ponto de código inteiro: acentos e os
// de fora do plano básico, como emoji, que chegam como uma tecla só).
void teclar(QWidget *alvo, const QString &c)
{
    // A single UTF-16 unit is upper-cased, so "a" sends key code 'A' with text "a". A surrogate
    // pair is decoded to its full code point through toUcs4.
    const char32_t u = c.size() == 1 ? c[0].toUpper().unicode() : c.toUcs4().value(0);
    // Only printable ASCII (0x20 to 0x7e) has a Qt::Key with the same value. Characters such as
    // 'ç' or emoji go out as Key_unknown and rely on the event text.
    const Qt::Key tecla = u >= 0x20 && u < 0x7f ? static_cast<Qt::Key>(u) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Press, alvo, tecla, c, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, alvo, tecla, c, Qt::NoModifier);
}

// Os caracteres do texto, sem partir um par substituto em duas teclas.
QStringList caracteres(const QString &texto)
{
    // A high surrogate followed by a low one stays together as one element; any unpaired surrogate
    // becomes an element on its own.
    QStringList r;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            r << texto.mid(i, 2);
            ++i;
        } else {
            r << QString(texto[i]);
        }
    }
    return r;
}

// Nomes de ícone dos roteiros (com ou sem acento).
bool iconePorNome(const QString &nome, msg::Icone *icone)
{
    // Lookup is exact and case-sensitive; both "advertencia" and "advertência" are accepted, as
    // are the two spellings of "informacao".
    static const QHash<QString, msg::Icone> nomes{
        {QStringLiteral("advertencia"), msg::Icone::Aviso},       {QStringLiteral("advertência"), msg::Icone::Aviso},
        {QStringLiteral("pergunta"), msg::Icone::Pergunta},       {QStringLiteral("informacao"), msg::Icone::Informacao},
        {QStringLiteral("informação"), msg::Icone::Informacao},   {QStringLiteral("erro"), msg::Icone::Erro}};
    // On an unknown name, *icone is left untouched.
    if (!nomes.contains(nome)) return false;
    *icone = nomes.value(nome);
    return true;
}

// Ponto do clique num botão: o centro da área que aceita o clique. Um botão
// de opção esticado pelo leiaute só aceita o clique no indicador e no texto.
QPoint pontoDeClique(QAbstractButton *b)
{
    const bool radio = qobject_cast<QRadioButton *>(b);
    // Buttons other than radio and check buttons are clicked at the centre of their whole
    // rectangle.
    if (!radio && !qobject_cast<QCheckBox *>(b)) return b->rect().center();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    // The style is given the button's text, icon and icon size, so that the returned rectangle
    // covers the indicator plus label rather than the stretched widget.
    const QRect r = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect,
                                               &opt, b);
    // If the style gives no valid rectangle, the click falls back to the widget centre.
    return r.isValid() ? r.center() : b->rect().center();
}

}  // namespace

Executor::Executor(Programa &programa, const QString &arquivoRoteiro, QVector<Passo> passos, QObject *parent)
    : QObject(parent), m_programa(programa), m_arquivo(arquivoRoteiro), m_passos(std::move(passos))
{
    // From here on, program messages go to responder and folder choices to escolherPasta, until
    // the destructor clears the interceptor.
    msg::definirInterceptador(this);
    // With interval 0, the timer fires whenever the loop is idle, so the events caused by one step
    // are processed before the next step runs.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &Executor::proximoPasso);
}

Executor::~Executor() { msg::definirInterceptador(nullptr); }

int Executor::executar()
{
    // exec returns when terminar calls exit; m_codigo is returned because it is the code terminar
    // stored.
    m_timer.start();
    QApplication::exec();
    return m_codigo;
}

msg::Resposta Executor::responder(const msg::Mensagem &m)
{
    // Every message is kept, including those answered at once, so that "mensagem" and
    // "sem-mensagens" steps can check it later.
    m_mensagens.enqueue(m);
    // OK-only messages need no prepared answer.
    if (m.botoes == msg::Botoes::Ok) return msg::Resposta::Ok;
    if (m_respostas.isEmpty()) {
        // Only the first missing answer is kept. It is reported as a failure by the next
        // proximoPasso, after the step that triggered it has returned. Meanwhile the message's
        // default button is returned.
        if (m_semResposta.first.isEmpty())
            m_semResposta = {QStringLiteral("uma resposta preparada com \"responder\""),
                             QStringLiteral("pergunta \"%1\"").arg(m.texto)};
        return m.padrao;
    }
    return m_respostas.dequeue();
}

QString Executor::escolherPasta(const QString &titulo, const QString &)
{
    // Same rule as responder: the first unanswered choice is recorded and an empty path is
    // returned.
    if (m_pastas.isEmpty()) {
        if (m_semResposta.first.isEmpty())
            m_semResposta = {QStringLiteral("uma pasta preparada com \"pasta\""),
                             QStringLiteral("escolha de pasta \"%1\"").arg(titulo)};
        return QString();
    }
    return m_pastas.dequeue();
}

void Executor::terminar(int codigo)
{
    // Later calls are ignored, so the first exit code stands.
    if (m_terminado) return;
    m_terminado = true;
    m_codigo = codigo;
    m_timer.stop();
    QApplication::exit(codigo);
}

namespace {
// Devolve -1 quando fixou o relógio, ou o índice do argumento recusado.
int fixarRelogio(const QStringList &a)
{
    // The date must match dd/MM/yyyy exactly; a mismatch reports argument 0.
    const QDate d = QDate::fromString(a.value(0), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return 0;
    // A date alone fixes only today's date; a time in HH:mm:ss stops the clock at that moment, and
    // a bad time reports argument 1.
    if (a.size() < 2) {
        relogio::fixarHoje(d);
        return -1;
    }
    // Com a hora, o relógio fica parado nesse momento.
    const QTime h = QTime::fromString(a[1], QStringLiteral("HH:mm:ss"));
    if (!h.isValid()) return 1;
    relogio::fixarMomento(QDateTime(d, h));
    return -1;
}
}  // namespace

void fixarRelogioAntes(const QVector<Passo> &passos)
{
    // Applies only the first "hoje" step and ignores its result. When rodar reaches that step it
    // is applied again, and any error is reported then.
    for (const Passo &p : passos) {
        if (p.partes.value(0) != QLatin1String("hoje")) continue;
        fixarRelogio(p.partes.mid(1));
        return;
    }
}

// Always returns false, so callers can write "return ok || falha(...)". It reads m_atual, which
// must already point at the current step.
bool Executor::falha(const QString &esperado, const QString &encontrado)
{
    const Passo &p = *m_atual;
    escrever(QStringLiteral("%1:%2: %3").arg(m_arquivo).arg(p.linha).arg(p.texto));
    escrever(QStringLiteral("  esperado:   %1").arg(esperado));
    escrever(QStringLiteral("  encontrado: %1").arg(encontrado));
    return false;
}

void Executor::proximoPasso()
{
    if (m_terminado) return;
    // Um trabalho longo processa eventos enquanto roda (a janela de
    // andamento): o próximo passo espera ele terminar, como o usuário.
    if (TarefaLonga::emCurso()) return;
    // A question that arrived unanswered during the previous step fails the script here, against
    // the step that is now current.
    if (!m_semResposta.first.isEmpty()) {
        // Uma pergunta ou escolha de pasta chegou sem resposta preparada.
        falha(m_semResposta.first, m_semResposta.second);
        m_semResposta = {};
        terminar(1);
        return;
    }
    if (m_indice >= m_passos.size()) {
        static const Passo fim{0, QStringLiteral("(fim do roteiro)"), {}};
        m_atual = &fim;
        // Messages that were never checked by a "mensagem" step fail the script at its end.
        if (!m_mensagens.isEmpty()) {
            falha(QStringLiteral("nenhuma mensagem pendente"),
                  QStringLiteral("\"%1\"").arg(m_mensagens.head().texto));
            terminar(1);
        } else {
            terminar(0);
        }
        return;
    }
    // m_atual points into m_passos, which is not resized during a run, so the pointer stays valid
    // for falha.
    const Passo &p = m_passos[m_indice++];
    m_atual = &p;
    bool ok = false;
    try {
        ok = rodar(p);
    } catch (const dados::ErroDados &e) {
        ok = falha(QStringLiteral("passo sem erro"), e.mensagem());
    } catch (const std::exception &e) {
        ok = falha(QStringLiteral("passo sem erro"), QString::fromLocal8Bit(e.what()));
    }
    if (!ok) terminar(1);
}

QString Executor::caminho(const QString &c) const
{
    QString r = c;
    // Every "$DADOS" is replaced, e.g. "$DADOS/saida.txt" becomes that file inside the program's
    // data folder.
    r.replace(QStringLiteral("$DADOS"), m_programa.dados()->pastaDados());
    return r;
}

QObject *Executor::objeto(const QString &nome)
{
    const int ponto = nome.indexOf(QLatin1Char('.'));
    // "Tela" alone returns the window; "Tela.controle" searches the window's descendants by object
    // name.
    QWidget *tela = telas::buscar(ponto < 0 ? nome : nome.left(ponto));
    if (!tela || ponto < 0) return tela;
    const QString controle = nome.mid(ponto + 1);
    // Widgets are searched before actions, so a widget wins when both share a name; an unknown
    // window or control gives nullptr.
    if (QWidget *w = tela->findChild<QWidget *>(controle)) return w;
    if (QAction *a = tela->findChild<QAction *>(controle)) return a;
    return nullptr;
}

QWidget *Executor::widget(const QString &nome) { return qobject_cast<QWidget *>(objeto(nome)); }

void Executor::ativarJanela(QWidget *w)
{
    QWidget *janela = w->window();
    // Hidden windows are shown first, and the window is made active so that focus and key events
    // reach it.
    if (!janela->isVisible()) janela->show();
    janela->activateWindow();
    QApplication::setActiveWindow(janela);
}

QString Executor::textoDe(QObject *o) const
{
    // Controles com máscara expõem o texto do programa na propriedade "texto".
    const QVariant v = o->property("texto");
    // The "texto" property wins over everything else. Check boxes and radio buttons are tested
    // before QAbstractButton, so they report True/False instead of their label. Any other widget
    // falls back to its window title.
    if (v.isValid()) return v.toString();
    if (auto *c = qobject_cast<QCheckBox *>(o)) return c->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (auto *r = qobject_cast<QRadioButton *>(o))
        return r->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (auto *e = qobject_cast<QLineEdit *>(o)) return e->text();
    if (auto *c = qobject_cast<QComboBox *>(o)) return c->currentText();
    if (auto *l = qobject_cast<QLabel *>(o)) return l->text();
    if (auto *t = qobject_cast<QTextEdit *>(o)) return t->toPlainText();
    if (auto *t = qobject_cast<QPlainTextEdit *>(o)) return t->toPlainText();
    if (auto *b = qobject_cast<QAbstractButton *>(o)) return b->text();
    if (auto *a = qobject_cast<QAction *>(o)) return a->text();
    if (auto *w = qobject_cast<QWidget *>(o)) return w->windowTitle();
    return QString();
}

bool Executor::rodar(const Passo &p)
{
    // partes must hold at least the command name.
    const QString cmd = p.partes[0];
    const QStringList a = p.partes.mid(1);
    auto exigir = [&](int n) {
        // Only a minimum is enforced; extra arguments are accepted and ignored by most steps.
        if (a.size() >= n) return true;
        falha(QStringLiteral("%1 argumento(s)").arg(n), QStringLiteral("%1").arg(a.size()));
        return false;
    };
    auto controle = [&](const QString &nome) -> QObject * {
        QObject *o = objeto(nome);
        if (!o) falha(QStringLiteral("controle %1").arg(nome), QStringLiteral("não existe"));
        return o;
    };

    if (cmd == QLatin1String("hoje")) {
        if (!exigir(1)) return false;
        const int recusado = fixarRelogio(a);
        if (recusado < 0) return true;
        // recusado is the index in a, so a[recusado] is the exact text that was rejected.
        return falha(recusado == 0 ? QStringLiteral("data dd/mm/aaaa") : QStringLiteral("hora hh:mm:ss"), a[recusado]);
    }
    if (cmd == QLatin1String("menu")) {
        if (!exigir(1)) return false;
        auto *acao = m_programa.principal()->entrada(a[0]);
        if (!acao) return falha(QStringLiteral("entrada de menu %1").arg(a[0]), QStringLiteral("não existe"));
        // A disabled entry fails the step instead of being triggered silently.
        if (!acao->isEnabled()) return falha(QStringLiteral("entrada %1 habilitada").arg(a[0]), QStringLiteral("desabilitada"));
        acao->trigger();
        return true;
    }
    if (cmd == QLatin1String("digitar")) return exigir(2) && passoDigitar(a);
    if (cmd == QLatin1String("tecla")) return exigir(2) && passoTecla(a);
    if (cmd == QLatin1String("sair")) return exigir(1) && passoSair(a);
    if (cmd == QLatin1String("clicar")) return exigir(1) && passoClicar(a);
    if (cmd == QLatin1String("escolher")) return exigir(2) && passoEscolher(a);
    if (cmd == QLatin1String("linha")) return exigir(2) && passoLinha(a);
    if (cmd == QLatin1String("responder")) {
        if (!exigir(1)) return false;
        // Only "Sim" and "Nao", exactly as written. Answers are queued and used by later questions
        // in order.
        if (a[0] == QLatin1String("Sim")) m_respostas.enqueue(msg::Resposta::Sim);
        else if (a[0] == QLatin1String("Nao")) m_respostas.enqueue(msg::Resposta::Nao);
        else return falha(QStringLiteral("Sim ou Nao"), a[0]);
        return true;
    }
    if (cmd == QLatin1String("mensagem")) return exigir(1) && passoMensagem(a);
    if (cmd == QLatin1String("pasta")) {
        if (!exigir(1)) return false;
        // The path is stored already expanded, so $DADOS is resolved when the step runs.
        m_pastas.enqueue(caminho(a[0]));
        return true;
    }
    if (cmd == QLatin1String("sem-mensagens")) {
        if (m_mensagens.isEmpty()) return true;
        return falha(QStringLiteral("nenhuma mensagem pendente"), QStringLiteral("\"%1\"").arg(m_mensagens.head().texto));
    }
    if (cmd == QLatin1String("conferir")) {
        if (!exigir(2)) return false;
        QObject *o = controle(a[0]);
        if (!o) return false;
        const QString t = textoDe(o);
        // The comparison is exact; the failure shows both texts in quotes.
        return t == a[1] || falha(QStringLiteral("\"%1\"").arg(a[1]), QStringLiteral("\"%1\"").arg(t));
    }
    if (cmd == QLatin1String("habilitado") || cmd == QLatin1String("visivel")) {
        if (!exigir(2)) return false;
        QObject *o = controle(a[0]);
        if (!o) return false;
        bool estado = false;
        // Actions are tested first because they are not widgets. For widgets, isVisible is true
        // only when every ancestor is shown too. Only "sim" expects true; any other word expects
        // false.
        if (auto *acao = qobject_cast<QAction *>(o)) estado = cmd == QLatin1String("habilitado") ? acao->isEnabled() : acao->isVisible();
        else if (auto *w = qobject_cast<QWidget *>(o)) estado = cmd == QLatin1String("habilitado") ? w->isEnabled() : w->isVisible();
        const bool quer = a[1] == QLatin1String("sim");
        return estado == quer || falha(a[1], estado ? QStringLiteral("sim") : QStringLiteral("nao"));
    }
    if (cmd == QLatin1String("focado")) {
        if (!exigir(1)) return false;
        QWidget *w = widget(a[0]);
        if (!w) return falha(QStringLiteral("controle %1").arg(a[0]), QStringLiteral("não existe"));
        QWidget *f = QApplication::focusWidget();
        // Focus on the control itself, on any of its descendants, or on a widget whose focus proxy
        // is the control all count.
        const bool ok = f && (f == w || w->isAncestorOf(f) || f->focusProxy() == w);
        return ok || falha(QStringLiteral("foco em %1").arg(a[0]),
                           f ? QStringLiteral("%1.%2").arg(f->window()->objectName(), f->objectName())
                             : QStringLiteral("nenhum controle"));
    }
    if (cmd == QLatin1String("encerrado")) {
        if (!exigir(1)) return false;
        const bool quer = a[0] == QLatin1String("sim");
        // "sim" expects m_encerrado set; any other word expects it clear.
        return m_encerrado == quer || falha(a[0], m_encerrado ? QStringLiteral("sim") : QStringLiteral("nao"));
    }
    if (cmd == QLatin1String("preparar")) return exigir(2) && passoPreparar(a);
    if (cmd == QLatin1String("campo")) return exigir(4) && passoCampo(a);
    if (cmd == QLatin1String("contar")) return exigir(2) && passoContar(a);
    if (cmd == QLatin1String("arquivo")) return exigir(2) && passoArquivo(a, false);
    if (cmd == QLatin1String("arquivo-igual")) return exigir(2) && passoArquivo(a, true);
    if (cmd == QLatin1String("senha-acesso")) {
        if (!exigir(1)) return false;
        senhaacesso::gravar(a[0]);
        return true;
    }
    if (cmd == QLatin1String("senha-usuario")) {
        if (!exigir(2)) return false;
        dados::Cursor u(m_programa.dados()->banco(), QStringLiteral("tbusuario"));
        u.abrir();
        // The user is located by key; a record already being edited fails instead of being
        // overwritten.
        if (!u.localizarChave({a[0]})) return falha(QStringLiteral("usuário %1").arg(a[0]), QStringLiteral("não existe"));
        if (!u.editar()) return falha(QStringLiteral("usuário livre"), QStringLiteral("em edição"));
        // Both Login1 and Login2 receive a hash of the same password.
        u.definirTexto(QStringLiteral("Login1"), dados::gerarHashSenha(a[1]));
        u.definirTexto(QStringLiteral("Login2"), dados::gerarHashSenha(a[1]));
        u.gravar();
        return true;
    }
    if (cmd == QLatin1String("foto")) {  // para o desenvolvedor olhar a tela: foto TELA ARQUIVO.png
        if (!exigir(2)) return false;
        QWidget *w = widget(a[0]);
        if (!w) return falha(QStringLiteral("tela %1").arg(a[0]), QStringLiteral("não existe"));
        // The image format follows the file extension; a failed save fails the step.
        return w->grab().save(caminho(a[1])) || falha(QStringLiteral("foto gravada"), caminho(a[1]));
    }
    // Any unlisted command fails the script.
    return falha(QStringLiteral("um passo conhecido"), cmd);
}

bool Executor::passoDigitar(const QStringList &a)
{
    QWidget *w = widget(a[0]);
    if (!w) return falha(QStringLiteral("controle %1").arg(a[0]), QStringLiteral("não existe"));
    if (!w->isEnabled()) return falha(QStringLiteral("%1 habilitado").arg(a[0]), QStringLiteral("desabilitado"));
    QWidget *alvo = w;
    // For an editable combo box, the keys go to its line edit, while focus is set on the combo
    // itself.
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->lineEdit()) alvo = c->lineEdit();
    ativarJanela(w);
    w->setFocus(Qt::OtherFocusReason);
    // Selecting everything first makes the typed text replace the old value; non-line-edit targets
    // just receive keys at the cursor.
    if (auto *e = qobject_cast<QLineEdit *>(alvo)) e->selectAll();
    // An empty text clears the field by sending Delete over the selection.
    if (a[1].isEmpty()) {
        QTest::keyClick(alvo, Qt::Key_Delete);
        return true;
    }
    for (const QString &c : caracteres(a[1])) teclar(alvo, c);
    return true;
}

bool Executor::passoTecla(const QStringList &a)
{
    QWidget *w = widget(a[0]);
    if (!w) return falha(QStringLiteral("controle %1").arg(a[0]), QStringLiteral("não existe"));
    QWidget *alvo = w;
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->lineEdit()) alvo = c->lineEdit();
    ativarJanela(w);
    w->setFocus(Qt::OtherFocusReason);
    static const QHash<QString, Qt::Key> teclas{{QStringLiteral("Enter"), Qt::Key_Return},
                                               {QStringLiteral("Tab"), Qt::Key_Tab},
                                               {QStringLiteral("Backspace"), Qt::Key_Backspace},
                                               {QStringLiteral("Esc"), Qt::Key_Escape},
                                               {QStringLiteral("Delete"), Qt::Key_Delete}};
    // The named keys are matched exactly; otherwise one character is allowed, and a surrogate pair
    // counts as one.
    if (teclas.contains(a[1])) QTest::keyClick(alvo, teclas.value(a[1]));
    else if (caracteres(a[1]).size() == 1) teclar(alvo, a[1]);
    else return falha(QStringLiteral("Enter, Tab, Backspace, Esc, Delete ou um caractere"), a[1]);
    return true;
}

bool Executor::passoSair(const QStringList &a)
{
    QWidget *w = widget(a[0]);
    if (!w) return falha(QStringLiteral("controle %1").arg(a[0]), QStringLiteral("não existe"));
    ativarJanela(w);
    // The widget is handed to campos::sair.
    campos::sair(w);
    return true;
}

bool Executor::passoClicar(const QStringList &a)
{
    QWidget *w = widget(a[0]);
    auto *b = qobject_cast<QAbstractButton *>(w);
    // Only QAbstractButton subclasses can be clicked; a missing control and a non-button fail the
    // same way.
    if (!b) return falha(QStringLiteral("botão %1").arg(a[0]), QStringLiteral("não existe"));
    if (!b->isEnabled() || !b->isVisible())
        return falha(QStringLiteral("%1 habilitado").arg(a[0]), QStringLiteral("desabilitado ou oculto"));
    ativarJanela(b);
    // O clique tira o foco do campo atual antes, como faz o mouse.
    if (b->focusPolicy() & Qt::ClickFocus) b->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(b, Qt::LeftButton, {}, pontoDeClique(b));
    return true;
}

bool Executor::passoEscolher(const QStringList &a)
{
    QWidget *w = widget(a[0]);
    if (!w) return falha(QStringLiteral("controle %1").arg(a[0]), QStringLiteral("não existe"));
    if (!w->isEnabled()) return falha(QStringLiteral("%1 habilitado").arg(a[0]), QStringLiteral("desabilitado"));
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        const int i = c->findText(a[1], Qt::MatchExactly);
        if (i < 0) return falha(QStringLiteral("item \"%1\"").arg(a[1]), QStringLiteral("não existe"));
        ativarJanela(c);
        c->setFocus(Qt::OtherFocusReason);
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so it is emitted by hand to run the same
        // handlers as a user's choice.
        Q_EMIT c->activated(i);
        return true;
    }
    // Falls back to radio buttons anywhere under the control. Labels are compared with their '&'
    // mnemonics removed, so "&Sim" matches "Sim"; the first match is clicked.
    for (QRadioButton *r : w->findChildren<QRadioButton *>())
        if (r->text().remove(QLatin1Char('&')) == a[1]) {
            ativarJanela(r);
            QTest::mouseClick(r, Qt::LeftButton, {}, pontoDeClique(r));
            return true;
        }
    return falha(QStringLiteral("item \"%1\"").arg(a[1]), QStringLiteral("não existe"));
}

bool Executor::passoLinha(const QStringList &a)
{
    auto *v = qobject_cast<QAbstractItemView *>(widget(a[0]));
    if (!v || !v->model()) return falha(QStringLiteral("grade %1").arg(a[0]), QStringLiteral("não existe"));
    // Rows are 1-based: "1" selects model row 0. A non-numeric argument becomes 0, whose index is
    // invalid, so the failure reports rowCount.
    const int n = a[1].toInt();
    const QModelIndex i = v->model()->index(n - 1, 0);
    if (!i.isValid()) return falha(QStringLiteral("linha %1").arg(n), QStringLiteral("a grade tem %1").arg(v->model()->rowCount()));
    ativarJanela(v);
    v->setCurrentIndex(i);
    // Like activated in passoEscolher, clicked is emitted by hand because setCurrentIndex does not
    // emit it.
    Q_EMIT v->clicked(i);
    return true;
}

bool Executor::passoPreparar(const QStringList &a)
{
    // The draft database, if any, must outlive the cursor built on it, so it is kept in a local
    // first.
    const auto rascunho = bancoRascunho(a[0]);
    dados::Cursor c(rascunho ? *rascunho : m_programa.dados()->banco(), a[0]);
    c.abrir();
    c.inserir();
    for (const QString &par : a.mid(1)) {
        // Each pair splits at its first '=', so values may contain '='. A pair without '=' cancels
        // the insert before anything is written.
        const int igual = par.indexOf(QLatin1Char('='));
        if (igual < 0) {
            c.cancelar();
            return falha(QStringLiteral("CAMPO=\"valor\""), par);
        }
        c.definirTexto(par.left(igual), par.mid(igual + 1));
    }
    // The record is written once, after every field is set.
    c.gravar();
    return true;
}

bool Executor::passoMensagem(const QStringList &a)
{
    msg::Icone icone = msg::Icone::Nenhum;
    // Accepts either the text alone or text, title and icon; exactly two arguments, or an unknown
    // icon name, are rejected.
    if (a.size() == 2 || (a.size() >= 3 && !iconePorNome(a[2], &icone)))
        return falha(QStringLiteral("mensagem \"texto\" [\"título\" advertencia|pergunta|informacao|erro]"),
                     a.mid(1).join(QLatin1Char(' ')));
    if (m_mensagens.isEmpty()) return falha(QStringLiteral("mensagem \"%1\"").arg(a[0]), QStringLiteral("nenhuma"));
    // Messages are checked in arrival order, and each check consumes one even when it does not
    // match.
    const msg::Mensagem m = m_mensagens.dequeue();
    // With only the text given, the title and icon are not compared.
    const bool confere = m.texto == a[0] && (a.size() < 3 || (m.titulo == a[1] && m.icone == icone));
    if (confere) return true;
    const QString esperado = a.size() < 3 ? QStringLiteral("\"%1\"").arg(a[0])
                                          : QStringLiteral("\"%1\" (título \"%2\", %3)").arg(a[0], a[1], nomeIcone(icone));
    return falha(esperado, QStringLiteral("\"%1\" (título \"%2\", %3)").arg(m.texto, m.titulo, nomeIcone(m.icone)));
}

// As tabelas de rascunho do relatório totalizador são arquivos à parte na
// pasta de dados; as demais ficam no banco do programa (nullptr).
std::unique_ptr<dados::BancoDados> Executor::bancoRascunho(const QString &tabela)
{
    // The table name matches case-insensitively. The file path is Backup/Relatorio/<name>.db under
    // the data folder. A missing file throws, which proximoPasso reports as a failed step.
    for (const dados::DefTabela &t : dados::tabelasRascunho())
        if (t.nome.compare(tabela, Qt::CaseInsensitive) == 0) {
            // A cópia de trabalho, a que o relatório totalizador usa.
            const QString arquivo = m_programa.dados()->caminho(QStringLiteral("Backup/Relatorio/") + t.nome + QStringLiteral(".db"));
            if (!QFileInfo::exists(arquivo)) throw dados::ErroDados(QStringLiteral("arquivo %1 não existe").arg(arquivo));
            return std::make_unique<dados::BancoDados>(arquivo, QVector<dados::DefTabela>{t},
                                                       dados::BancoDados::Diario::ArquivoUnico);
        }
    return nullptr;
}

bool Executor::passoContar(const QStringList &a)
{
    const auto rascunho = bancoRascunho(a[0]);
    dados::Consulta q(rascunho ? *rascunho : m_programa.dados()->banco(), a[0]);
    // The count is compared as text, so "007" never matches 7.
    const qint64 n = q.contar();
    return QString::number(n) == a[1] || falha(a[1], QString::number(n));
}

bool Executor::passoCampo(const QStringList &a)
{
    // KEY=value splits at the first '='.
    const int igual = a[1].indexOf(QLatin1Char('='));
    if (igual < 0) return falha(QStringLiteral("CHAVE=\"valor\""), a[1]);
    const auto rascunho = bancoRascunho(a[0]);
    dados::Consulta q(rascunho ? *rascunho : m_programa.dados()->banco(), a[0]);
    q.onde(a[1].left(igual), QStringLiteral("="), a[1].mid(igual + 1));
    q.abrir();
    // Only the first matching row is read; a[2] names the field and a[3] is its expected text.
    if (!q.proximo()) return falha(QStringLiteral("registro com %1").arg(a[1]), QStringLiteral("nenhum"));
    const QString t = q.texto(a[2]);
    return t == a[3] || falha(QStringLiteral("%1 = \"%2\"").arg(a[2], a[3]), QStringLiteral("\"%1\"").arg(t));
}

bool Executor::passoArquivo(const QStringList &a, bool igual)
{
    QFile f(caminho(a[0]));
    if (!f.open(QIODevice::ReadOnly)) return falha(QStringLiteral("arquivo %1").arg(f.fileName()), QStringLiteral("não existe"));
    const QByteArray bytes = f.readAll();
    if (igual) {
        // The expected file is resolved relative to the script's folder, without $DADOS expansion.
        QFile e(QFileInfo(m_arquivo).dir().filePath(a[1]));
        if (!e.open(QIODevice::ReadOnly)) return falha(QStringLiteral("arquivo esperado %1").arg(e.fileName()), QStringLiteral("não existe"));
        const QByteArray esperado = e.readAll();
        if (bytes == esperado) return true;
        // i ends at the first differing byte. If one file is a prefix of the other, it ends at the
        // shorter length: 10 bytes against 12 reads "a partir do byte 10 (10 contra 12 bytes)".
        int i = 0;
        while (i < bytes.size() && i < esperado.size() && bytes[i] == esperado[i]) ++i;
        return falha(QStringLiteral("bytes iguais a %1").arg(e.fileName()),
                     QStringLiteral("diferem a partir do byte %1 (%2 contra %3 bytes)").arg(i).arg(bytes.size()).arg(esperado.size()));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    // Invalid UTF-8 is decoded again as windows-1252 when that codec exists, and as Latin-1
    // otherwise. The substring check that follows is case-sensitive.
    if (utf8.hasError()) {
        QStringDecoder cp1252("windows-1252");
        texto = cp1252.isValid() ? QString(cp1252.decode(bytes)) : QString::fromLatin1(bytes);
    }
    return texto.contains(a[1]) || falha(QStringLiteral("conteúdo com \"%1\"").arg(a[1]), QStringLiteral("não contém"));
}
