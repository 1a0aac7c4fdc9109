/*
 * Builds the program's main window and runs its login. The constructor builds three parts in
 * order: the menu bar from the entradasMenu table, a five-panel status bar with a clock timer, and
 * the central login panel. Every WindowActivate that reaches event() runs ativar, which checks the
 * date format, refreshes the user list and enables the top menus; Btn_OkClick then validates the
 * user and fills m_permissoes. atualizarMenu turns m_logado, m_permissoes and the registered
 * screens into enabled flags on the actions kept in m_entradas. Only encerrar sets m_podeFechar,
 * the one flag that lets closeEvent accept.
 */
#include "app/tarvelisco000_0.h"

#include "common/campomascara.h"
#include "common/campos.h"
#include "common/acessodados.h"
#include "data/bancodados.h"
#include "data/configuracoes.h"
#include "data/cursor.h"
#include "data/fontedados.h"
#include "app/menuprincipal.h"
#include "common/mensagens.h"
#include "app/painelrede.h"
#include "nucleo/relogio.h"
#include "data/senhas.h"
#include "nucleo/usuarios.h"
#include "common/sessao.h"
#include "common/tela.h"
#include "common/telas.h"
#include "common/telasenhaacesso.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Menu entry with no screen that is still a plain action: criarMenu keeps it out of the submenu
// branch, abrirEntrada sends it to encerrar, and atualizarMenu lets it be the only
// permission-governed entry usable before login.
const QString kAbandonar = QStringLiteral("AbandonaroSistema1");
// Troca a senha de quem entrou: sem login não há de quem.
const QString kTrocarSenha = QStringLiteral("TrocarSenha1");
}

// The window flags give a title bar with minimise and maximise but no close button, so closing
// goes through encerrar. criarPainel must run before the user supplier below, because the lambda
// captures m_usuario.
TTarvelisco000_0::TTarvelisco000_0(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("TTarvelisco000_0"));
    setWindowTitle(QStringLiteral("Tarvelisco Quorvane - Sistema para Controle de Empresa de MotoBoy"));
    telas::registrar(this);
    criarMenu();
    criarBarraEstado();
    criarPainel();
    // O usuário logado é o do quadro de login no momento da pergunta.
    sessao::definirFornecedorUsuario([combo = QPointer<QComboBox>(m_usuario)] {
        // The QPointer becomes null once the combo is destroyed, and the supplier then answers an
        // empty name instead of touching a freed widget.
        return combo ? combo->currentText() : QString();
    });
    resize(1024, 700);
    // Filtering the whole application lets eventFilter see button hovers and status tips from
    // every other window.
    qApp->installEventFilter(this);
    // Cada reativação do programa relê os cursores compartilhados, para que
    // mudanças feitas fora da tela corrente apareçam.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState estado) {
        if (estado == Qt::ApplicationActive && acesso::entregue()) acesso::banco().atualizarCursores();
    });
}

void TTarvelisco000_0::criarMenu()
{
    // pais[n] holds the last submenu opened at level n. Entries come in depth order, so an entry
    // of level k goes into pais[k - 1], which the submenu header before it has set. For example, a
    // level-1 entry with no screen becomes a submenu stored in pais[1], and the level-2 entries
    // after it are added into that submenu.
    QMenu *pais[3] = {};
    for (const EntradaMenu &e : entradasMenu()) {
        const QString nome = QString::fromLatin1(e.nome);
        const QString texto = QString::fromUtf8(e.texto);
        QAction *a = nullptr;
        if (texto == QLatin1String("-")) {
            a = pais[e.nivel - 1]->addSeparator();
        } else if (!e.tela && nome != kAbandonar) {
            // Submenu (entrada sem tela própria).
            QMenu *m = e.nivel == 0 ? menuBar()->addMenu(texto) : pais[e.nivel - 1]->addMenu(texto);
            pais[e.nivel] = m;
            a = m->menuAction();
        } else {
            a = pais[e.nivel - 1]->addAction(texto);
            connect(a, &QAction::triggered, this, [this, nome] { abrirEntrada(nome); });
        }
        a->setObjectName(nome);
        a->setStatusTip(QString::fromUtf8(e.dica));
        m_entradas.insert(nome, a);
        // Os menus do topo, exceto Sair, só ficam usáveis na primeira ativação.
        if (e.nivel == 0 && nome != QLatin1String("Sair1")) a->setEnabled(false);
    }
    // findChildren searches recursively, so hovering an item in any menu or submenu writes its
    // status tip to panel 0.
    for (QMenu *m : menuBar()->findChildren<QMenu *>())
        connect(m, &QMenu::hovered, this, [this](QAction *a) { m_painel[0]->setText(a->statusTip()); });
}

void TTarvelisco000_0::criarBarraEstado()
{
    struct Painel {
        int largura;
        Qt::Alignment alinhamento;
        const char *texto;
    };
    // Panel 0 receives tips, 2 today's date from ativar, 3 the clock; 1 and 4 keep the fixed text
    // given here.
    const Painel paineis[5] = {{345, Qt::AlignRight, ""},
                               {100, Qt::AlignCenter, "Tarvelisco"},
                               {70, Qt::AlignCenter, ""},
                               {55, Qt::AlignCenter, ""},
                               {50, Qt::AlignLeft, "v 1.0"}};
    auto *barra = new QStatusBar(this);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    barra->setSizeGripEnabled(false);
    for (int i = 0; i < 5; ++i) {
        auto *l = new QLabel(QString::fromUtf8(paineis[i].texto), barra);
        l->setObjectName(QStringLiteral("Panel%1").arg(i));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(paineis[i].alinhamento | Qt::AlignVCenter);
        // Larguras fixas; o último painel fica com o resto da barra.
        if (i < 4) l->setFixedWidth(paineis[i].largura);
        else l->setMinimumWidth(paineis[i].largura);
        barra->addWidget(l, i == 4 ? 1 : 0);
        m_painel[i] = l;
    }
    setStatusBar(barra);

    m_relogio = new QTimer(this);
    m_relogio->setObjectName(QStringLiteral("Timer1"));
    // At 100 ms the hh:mm:ss text is rewritten ten times a second, so the shown second trails the
    // clock by about a tenth of a second at most.
    m_relogio->setInterval(100);
    connect(m_relogio, &QTimer::timeout, this,
            [this] { m_painel[3]->setText(relogio::agora().toString(QStringLiteral("hh:mm:ss"))); });
    m_relogio->start();
}

void TTarvelisco000_0::criarPainel()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("Image1"));
    // WA_StyledBackground makes the plain QWidget paint the #Image1 gradient from the style sheet.
    central->setAttribute(Qt::WA_StyledBackground);
    central->setStyleSheet(QStringLiteral(
        "#Image1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #1f4e79, stop:1 #6fa8dc); }"
        "QGroupBox { background: palette(window); border: 1px solid palette(mid); border-radius: 4px;"
        "            margin-top: 1.2em; padding: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; background: palette(window); }"));

    m_grupoLocal = new QGroupBox(QStringLiteral("  Informações Local  "), central);
    m_grupoLocal->setObjectName(QStringLiteral("GroupBox5"));
    auto *lblUsuario = new QLabel(QStringLiteral("Usuário :"), m_grupoLocal);
    lblUsuario->setObjectName(QStringLiteral("Label1"));
    m_usuario = new QComboBox(m_grupoLocal);
    m_usuario->setObjectName(QStringLiteral("DBLCBUsuario"));
    m_usuario->setEditable(true);
    // NoInsert keeps a typed name out of the list when Enter is pressed; the list only holds what
    // recarregarUsuarios reads.
    m_usuario->setInsertPolicy(QComboBox::NoInsert);
    m_usuario->setMinimumWidth(220);
    // O nome tem de ser digitado como está guardado: nada de completar sem
    // diferenciar maiúsculas.
    m_usuario->completer()->setCaseSensitivity(Qt::CaseSensitive);
    auto *lblSenha = new QLabel(QStringLiteral("Senha :"), m_grupoLocal);
    lblSenha->setObjectName(QStringLiteral("Label2"));
    m_senha = telapequena::campoSenha(m_grupoLocal, QStringLiteral("Edsenha"));
    m_entrar = new QPushButton(QStringLiteral("&Entrar"), m_grupoLocal);
    m_entrar->setObjectName(QStringLiteral("Btn_Ok"));
    // Stays disabled until the first ativar, so no login can be tried before the date format has
    // been checked.
    m_entrar->setEnabled(false);
    campos::AoClicarSemSaida(m_entrar, this, [this] { Btn_OkClick(); });
    campos::EnterComoTab(m_usuario);
    campos::EnterComoTab(m_senha);

    // Shown beside the label exactly as read from the settings key usuario/nome.
    const QString usuarioPadrao = acesso::fonte().configuracoes().valor(QStringLiteral("usuario/nome"));
    auto *lbl3 = new QLabel(QStringLiteral("Usuário Padrão :  ") + usuarioPadrao, m_grupoLocal);
    lbl3->setObjectName(QStringLiteral("Label3"));
    // A senha entregue não aparece na tela: o README a informa.
    auto *lbl4 = new QLabel(QStringLiteral("Senha Padrão : "), m_grupoLocal);
    lbl4->setObjectName(QStringLiteral("Label4"));

    auto *g = new QGridLayout(m_grupoLocal);
    g->addWidget(lblUsuario, 0, 0);
    g->addWidget(m_usuario, 0, 1);
    g->addWidget(lblSenha, 1, 0);
    g->addWidget(m_senha, 1, 1);
    g->addWidget(m_entrar, 2, 1, Qt::AlignRight);
    g->addWidget(lbl3, 3, 0, 1, 2);
    g->addWidget(lbl4, 4, 0, 1, 2);
    g->setRowStretch(5, 1);
    auto *painelRede = new PainelRede(m_grupoLocal);
    g->addWidget(painelRede, 0, 2, 6, 1);
    painelRede->preencher(acesso::fonte().pastaDados(), acesso::fonte().configuracoes());

    auto *grupoData = new QGroupBox(QStringLiteral(" Data : "), central);
    grupoData->setObjectName(QStringLiteral("GroupBox6"));
    m_data = new CampoMascara(QStringLiteral("!99/99/9999;1;_"), grupoData);
    m_data->setObjectName(QStringLiteral("Ed_Dat"));
    // Display only: ativar writes today's date into it on each activation.
    m_data->setEnabled(false);
    m_data->setAlignment(Qt::AlignCenter);
    auto *gd = new QVBoxLayout(grupoData);
    gd->addWidget(m_data);

    auto *l = new QGridLayout(central);
    l->setContentsMargins(16, 16, 16, 16);
    l->addWidget(m_grupoLocal, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    l->addWidget(grupoData, 1, 0, Qt::AlignTop | Qt::AlignLeft);
    l->setRowStretch(2, 1);
    l->setColumnStretch(1, 1);
    setCentralWidget(central);
}

// As dicas de todas as telas vão para o painel 0 (cada tela é uma janela
// própria, e a dica pararia nela); num botão, dica de estado e dica flutuante
// são o mesmo texto.
bool TTarvelisco000_0::eventFilter(QObject *o, QEvent *e)
{
    // On Enter over any button, whichever of status tip and tooltip is empty takes the other's
    // text; when both are set or both are empty nothing changes.
    if (e->type() == QEvent::Enter) {
        if (auto *b = qobject_cast<QAbstractButton *>(o)) {
            if (b->statusTip().isEmpty() && !b->toolTip().isEmpty()) b->setStatusTip(b->toolTip());
            else if (b->toolTip().isEmpty() && !b->statusTip().isEmpty()) b->setToolTip(b->statusTip());
        }
    } else if (e->type() == QEvent::StatusTip && o->isWidgetType() && static_cast<QWidget *>(o)->window() != this) {
        m_painel[0]->setText(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

bool TTarvelisco000_0::event(QEvent *e)
{
    if (e->type() == QEvent::StatusTip) {  // a dica vai para o painel 0
        m_painel[0]->setText(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    // Runs on every activation, not just the first, so ativar has to be safe to repeat and returns
    // early once encerrar has run.
    if (e->type() == QEvent::WindowActivate) ativar();
    return QMainWindow::event(e);
}

void TTarvelisco000_0::closeEvent(QCloseEvent *e)
{
    // Sem botão de fechar: só o menu, a conferência da data ou a terceira
    // senha errada encerram o programa.
    if (!m_podeFechar) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void TTarvelisco000_0::encerrar()
{
    // A second call returns at once, so the other screens are hidden and encerrou is emitted only
    // once.
    if (m_podeFechar) return;
    // Set before close() so closeEvent accepts the close instead of ignoring it.
    m_podeFechar = true;
    // Every other registered screen is hidden first, so none stays on screen after the main window
    // closes.
    for (QWidget *t : telas::todas())
        if (t != this) t->hide();
    close();
    // Emitted after close(), when the main window has already accepted closing.
    Q_EMIT encerrou();
}

bool TTarvelisco000_0::dataCompativel() const
{
    // Passes only when the locale's short date format writes the same text as dd/MM/yyyy:
    // two-digit day, two-digit month and four-digit year with slashes. A locale that puts the
    // month first or writes a two-digit year fails.
    const QDate hoje = relogio::hoje();
    return QLocale().toString(hoje, QLocale::ShortFormat) == hoje.toString(QStringLiteral("dd/MM/yyyy"));
}

void TTarvelisco000_0::ativar()
{
    // After encerrar has started, a reactivation does nothing, so the date warning cannot appear a
    // second time.
    if (m_podeFechar) return;
    const QString hoje = relogio::hojeTexto();
    m_painel[2]->setText(hoje);
    m_data->setText(hoje);
    // A mismatch warns and shuts the whole program down before any login is possible.
    if (!dataCompativel()) {
        msg::aviso(QStringLiteral("A formatação da data exigida pelo sistema está incompativel com a configurada no "
                                  "seu sistema operacional. Formato exigido da data \"dd/mm/aaaa\"."),
                   msg::tituloPrincipal());
        encerrar();
        return;
    }
    // Refreshed only before login; after it the combo is disabled and keeps the name of whoever
    // entered.
    if (!m_logado) recarregarUsuarios();
    m_entrar->setEnabled(true);
    for (const EntradaMenu &e : entradasMenu())
        if (e.nivel == 0) m_entradas.value(QString::fromLatin1(e.nome))->setEnabled(true);
    atualizarMenu();
}

void TTarvelisco000_0::atualizarMenu()
{
    for (const EntradaMenu &e : entradasMenu()) {
        // Top-level menus and separators are skipped here; ativar and Btn_OkClick enable the top
        // menus themselves.
        if (e.nivel == 0 || QByteArray(e.texto) == "-") continue;
        const QString nome = QString::fromLatin1(e.nome);
        QAction *a = m_entradas.value(nome);
        if (a->menu()) continue;  // cabeçalhos de submenu ficam como estão
        // Uma entrada cuja tela ainda não existe fica desabilitada. Antes do
        // login, das entradas com permissão só "Abandonar o Sistema" fica usável.
        const bool existe = !e.tela || telas::buscar(QString::fromLatin1(e.tela));
        // governada is true when the entry appears in permissoesMenu. After login a governed entry
        // needs true in m_permissoes, and a name missing there counts as false because value()
        // returns false. Entries that are not governed only need their screen to exist, and
        // kTrocarSenha depends on m_logado alone.
        bool governada = false;
        for (const Permissao &p : permissoesMenu()) governada = governada || nome == QLatin1String(p.entrada);
        const bool liberada = nome == kTrocarSenha
                                  ? m_logado
                                  : !governada || (m_logado ? m_permissoes.value(nome) : nome == kAbandonar);
        a->setEnabled(existe && liberada);
    }
}

void TTarvelisco000_0::abrirEntrada(const QString &nome)
{
    // Handled before the lookup because this entry has no screen to open.
    if (nome == kAbandonar) {
        encerrar();
        return;
    }
    const EntradaMenu *entrada = nullptr;
    // The loop does not stop at the first match, so when a name repeats the last entry wins.
    for (const EntradaMenu &e : entradasMenu())
        if (nome == QLatin1String(e.nome)) entrada = &e;
    // Unknown names and entries without a screen end here.
    if (!entrada || !entrada->tela) return;
    auto *tela = qobject_cast<Tela *>(telas::buscar(QString::fromLatin1(entrada->tela)));
    // A name that is not registered, or a widget that is not a Tela, is ignored without any
    // message.
    if (!tela) return;
    tela->exibir();
    // depois picks a follow-up step after the screen is shown; a null pointer counts as no step.
    const QString depois = QString::fromLatin1(entrada->depois ? entrada->depois : "");
    if (depois == QLatin1String("senha")) {
        // Called by name through the meta-object system, so a screen without an invokable
        // limparEFocar only gets a failed call at run time.
        QMetaObject::invokeMethod(tela, "limparEFocar");
    } else if (depois.startsWith(QLatin1String("foco:"))) {
        // mid(5) drops the five characters of foco:, so foco:Edcodigo focuses the child named
        // Edcodigo; with no such child the focus stays where it is.
        if (auto *w = tela->findChild<QWidget *>(depois.mid(5))) w->setFocus();
    } else if (depois == QLatin1String("atendente")) {
        // The screen's Edatend field receives the logged-in user's name.
        if (auto *w = tela->findChild<QLineEdit *>(QStringLiteral("Edatend"))) w->setText(usuarioAtual());
    } else if (depois == QLatin1String("abrir")) {
        QMetaObject::invokeMethod(tela, "abrirTabela");
    }
}

// After login the combo is disabled but keeps the name that entered, so this keeps returning the
// logged-in user.
QString TTarvelisco000_0::usuarioAtual() const { return m_usuario->currentText(); }

void TTarvelisco000_0::recarregarUsuarios()
{
    // clear() also empties the editable text, so the text is saved first and written back after
    // the reload; setCurrentText on an editable combo keeps it even when no item matches.
    const QString atual = m_usuario->currentText();
    m_usuario->clear();
    dados::Cursor u(acesso::banco(), QStringLiteral("tbusuario"));
    u.abrir();
    // One item per tbusuario record, taken from its Usuario field in the cursor's order.
    for (; !u.fim(); u.proximo()) m_usuario->addItem(u.texto(QStringLiteral("Usuario")));
    m_usuario->setCurrentText(atual);
}

void TTarvelisco000_0::Btn_OkClick()
{
    dados::Cursor u(acesso::banco(), QStringLiteral("tbusuario"));
    u.abrir();
    const QString nome = m_usuario->currentText();
    u.localizarProximo({nome});
    // The comparison decides the outcome: whatever record localizarProximo stops on, a Usuario
    // field that differs from the typed text counts as no such user.
    if (u.texto(QStringLiteral("Usuario")) != nome) {
        msg::aviso(QStringLiteral("Nome do usuário inexistente!"), msg::tituloPrincipal());
        m_usuario->setFocus();
        return;
    }
    // Checked after the name, so an unknown name is reported first even when the password is
    // empty.
    if (m_senha->text().isEmpty()) {
        msg::aviso(QStringLiteral("Digite o login do usuário!"), msg::tituloPrincipal());
        return;
    }
    QString novaForma;
    // conferirSenha also fills novaForma; a non-empty value there is what leads to rewriting the
    // record below.
    if (dados::conferirSenha(u.texto(QStringLiteral("Login1")), m_senha->text(), &novaForma) !=
        dados::ResultadoSenha::Confere) {
        msg::aviso(QStringLiteral("Senha do usuário está incorreto!"), msg::tituloPrincipal());
        m_senha->clear();
        m_senha->setFocus();
        return;
    }
    // Só depois da senha certa: quem não a sabe não fica sabendo do bloqueio.
    if (usuarios::bloqueado(u)) {
        msg::aviso(QStringLiteral("Usuário bloqueado!"), msg::tituloPrincipal());
        m_senha->clear();
        m_usuario->setFocus();
        return;
    }
    // Senha ainda na forma antiga: passa a ser guardada como hash.
    if (!novaForma.isEmpty() && u.editar()) {
        u.definirTexto(QStringLiteral("Login1"), novaForma);
        // Login2 is rehashed only when it also matches the typed password; otherwise it stays as
        // stored. When editar fails, the whole rewrite is skipped and the login still goes on.
        if (dados::conferirSenha(u.texto(QStringLiteral("Login2")), m_senha->text()) == dados::ResultadoSenha::Confere)
            u.definirTexto(QStringLiteral("Login2"), dados::gerarHashSenha(m_senha->text()));
        u.gravar();
    }
    // Each permission reads the field named by p.flag; only the exact text True enables it, so an
    // empty field or any other value locks the entry.
    for (const Permissao &p : permissoesMenu())
        m_permissoes.insert(QString::fromLatin1(p.entrada), u.texto(QString::fromLatin1(p.flag)) == QLatin1String("True"));
    // Set before atualizarMenu below, which reads it.
    m_logado = true;

    // The disabled combo still answers currentText, and both the session supplier and usuarioAtual
    // rely on that.
    m_usuario->setEnabled(false);
    // O texto mostrado é o do editor da caixa: é nele que vai o negrito.
    QFont f = m_usuario->font();
    f.setBold(true);
    m_usuario->setFont(f);
    if (QLineEdit *e = m_usuario->lineEdit()) e->setFont(f);
    m_senha->clear();
    m_senha->setEnabled(false);
    m_entrar->setEnabled(false);
    // As in ativar, the top menus are enabled before atualizarMenu recomputes the items under
    // them.
    for (const EntradaMenu &e : entradasMenu())
        if (e.nivel == 0) m_entradas.value(QString::fromLatin1(e.nome))->setEnabled(true);
    atualizarMenu();
}
