// Regras de aparência e de teclado que valem para todas as telas.
#include "app/aplicacao.h"
#include "caixascapturadas.h"
#include "common/campomascara.h"
#include "common/mensagens.h"
#include "data/cursor.h"
#include "data/datamodule.h"
#include "app/programa.h"
#include "data/senhas.h"
#include "nucleo/relogio.h"
#include "app/tarvelisco000_0.h"
#include "app/tarvelisco00inic_0.h"
#include "common/telas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Builds a QString from a UTF-8 literal so that accented texts such as "ATENÇÃO" compare exactly
// with what the widgets return.
QString T(const char *s) { return QString::fromUtf8(s); }

using SemCaixas = CaixasCapturadas;

// Base fixture: before each test it applies configurarAplicacao to the running qApp, so every
// check below sees the application's settings instead of plain Qt defaults.
class Telas : public ::testing::Test {
protected:
    void SetUp() override { configurarAplicacao(*qApp); }
};

// O título da janela é exatamente o da tela: nada do nome do programa.
TEST_F(Telas, TituloSemNomeDoProgramaAcrescentado)
{
    // The first title has a leading space and spaced letters, so the window handle must keep the
    // text verbatim; any decoration added to the title at application level fails here.
    for (const char *titulo : {" A T E N Ç Ã O ! ! !", "ATENÇÃO !!!", "Pesquisa de Clientes"}) {
        QWidget w;
        w.setWindowTitle(T(titulo));
        // show() is what creates the native QWindow; before it, windowHandle() is null and the
        // title cannot be read back from it.
        w.show();
        ASSERT_TRUE(w.windowHandle());
        EXPECT_EQ(w.windowHandle()->title(), T(titulo));
    }
}

TEST_F(Telas, SenhaMostraAsteriscos)
{
    QLineEdit e;
    e.setEchoMode(QLineEdit::Password);
    e.setText(T("TORQUE"));
    // Six typed characters must give six '*'. Qt's own mask character depends on the style, so
    // this result comes from the configuration done in SetUp.
    EXPECT_EQ(e.displayText(), T("******"));
}

TEST_F(Telas, EnterNoBotaoComFocoApertaOBotao)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *campo = new QLineEdit(&janela);
    auto *botao = new QPushButton(T("&Entrar"), &janela);
    l->addWidget(campo);
    l->addWidget(botao);
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    janela.show();
    // The window has to be active for the synthetic key clicks to reach the focused button.
    QApplication::setActiveWindow(&janela);
    botao->setFocus();
    // Return and keypad Enter (sent with KeypadModifier) both count as a click on the focused
    // button, taking cliques from 0 to 2.
    QTest::keyClick(botao, Qt::Key_Return);
    QTest::keyClick(botao, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(cliques, 2);
    // Num campo, Enter não aperta botão nenhum.
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(cliques, 2);
    // A disabled button cannot take focus or react to Return, so the count must stay at 2.
    botao->setEnabled(false);
    botao->setFocus();
    QTest::keyClick(botao, Qt::Key_Return);
    EXPECT_EQ(cliques, 2);
}

// O negrito da consulta mostra o começo do texto, não o fim.
TEST_F(Telas, CampoDesabilitadoMostraOComecoDoTexto)
{
    QLineEdit e;
    // An 80 px width makes sure the long name overflows, so the visible part depends only on the
    // cursor position.
    e.setFixedWidth(80);
    e.show();
    const QString longo = T("TRANSPORTADORA DE ENCOMENDAS RÁPIDAS DO LITORAL NORTE LTDA");
    e.setEnabled(false);
    // Text set while the field is already disabled must leave the cursor at 0.
    e.setText(longo);
    EXPECT_EQ(e.cursorPosition(), 0);
    e.setEnabled(true);
    e.setText(longo);
    EXPECT_EQ(e.cursorPosition(), longo.size());  // editando, o cursor vai ao fim como sempre
    e.setEnabled(false);
    // Disabling after the text is set also moves the cursor back to 0, so either order of setText
    // and setEnabled shows the beginning.
    EXPECT_EQ(e.cursorPosition(), 0);
}

TEST_F(Telas, AberturaNaPosicaoETamanhoComOTituloInteiro)
{
    TTarvelisco00Inic_0 a;
    // The opening window is frameless, with geometry 240,226 and a size of 313x121, and its static
    // figure has the same 313x121 size.
    EXPECT_EQ(a.geometry(), QRect(240, 226, 313, 121));
    EXPECT_TRUE(a.windowFlags() & Qt::FramelessWindowHint);
    const QImage f = TTarvelisco00Inic_0::figura();
    EXPECT_EQ(f.size(), QSize(313, 121));
    QDir().mkpath(T("obtido"));
    // Saved only for visual inspection; no assertion reads the file.
    f.save(T("obtido/abertura.png"));  // para olhar
    QFont grande(T("Liberation Sans"));
    grande.setPointSizeF(20);
    grande.setBold(true);
    // Starting from a bold 20 pt font, fonteQueCabe must return a font whose rendering of the
    // title is at most 293 px wide, while not shrinking below 12 pt.
    const QFont cabe = TTarvelisco00Inic_0::fonteQueCabe(TTarvelisco00Inic_0::titulo(), grande, 293);
    EXPECT_LE(QFontMetrics(cabe).horizontalAdvance(TTarvelisco00Inic_0::titulo()), 293);
    EXPECT_GE(cabe.pointSizeF(), 12);
}

// Members are built in declaration order, so caixas starts capturing before the program exists and
// is destroyed last; pasta also outlives programa, which keeps its database there.
class JanelaPrincipal : public Telas {
protected:
    void SetUp() override
    {
        Telas::SetUp();
        programa = std::make_unique<Programa>(OpcoesPrograma{pasta.path(), false, false});
        // A fatal failure inside SetUp skips the test body, so no test runs against a program that
        // failed to start.
        ASSERT_TRUE(programa->iniciar());
        programa->mostrar();
    }
    // Status panels are looked up by the object names Panel0, Panel1 and so on.
    QLabel *painel(int i) { return programa->principal()->findChild<QLabel *>(QStringLiteral("Panel%1").arg(i)); }

    SemCaixas caixas;
    QTemporaryDir pasta;
    std::unique_ptr<Programa> programa;
};

TEST_F(JanelaPrincipal, PaineisNasLargurasEDataMascarada)
{
    const int larguras[] = {345, 100, 70, 55};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(painel(i)->width(), larguras[i]) << i;
    // Panels 0 to 3 have exact widths, while panel 4 is only checked against a minimum of 50.
    EXPECT_GE(painel(4)->width(), 50);
    auto *data = programa->principal()->findChild<CampoMascara *>(T("Ed_Dat"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->mascara(), T("!99/99/9999;1;_"));
    EXPECT_FALSE(data->isEnabled());
}

// A dica de um botão de qualquer tela chega ao painel 0 da janela
// principal, e a dica de estado é a mesma da dica flutuante.
TEST_F(JanelaPrincipal, DicaDosBotoesDasTelasNoPainelZero)
{
    for (const char *tela : {"TTarvelisco0012_0", "TTarvelisco0011_0", "TTarvelisco0013_0"}) {
        SCOPED_TRACE(tela);
        QWidget *t = telas::buscar(T(tela));
        ASSERT_TRUE(t);
        t->show();
        auto *novo = t->findChild<QAbstractButton *>(T("Btn_Novo"));
        ASSERT_TRUE(novo);
        ASSERT_FALSE(novo->toolTip().isEmpty());
        // Clearing the panel first proves that the text seen afterwards comes from this Enter
        // event and not from an earlier screen.
        painel(0)->clear();
        QEvent entrar(QEvent::Enter);
        QApplication::sendEvent(novo, &entrar);
        // The status tip must equal the tooltip, and it is the status tip that reaches panel 0 of
        // the main window.
        EXPECT_EQ(novo->statusTip(), novo->toolTip());
        EXPECT_EQ(painel(0)->text(), novo->toolTip());
        t->hide();
    }
}

TEST_F(JanelaPrincipal, PesquisaDeDespesasCriadaNoInicio)
{
    // Finding these screens right after SetUp shows that program startup already created them.
    for (const char *d : {"TTarvelisco0011_1", "TTarvelisco0012_1", "TTarvelisco0013_1"})
        EXPECT_TRUE(telas::buscar(T(d))) << d;
}

}  // namespace

namespace {

// Depois do login a caixa do usuário fica desabilitada com o texto em negrito.
TEST_F(JanelaPrincipal, UsuarioEmNegritoDepoisDoLogin)
{
    auto *principal = programa->principal();
    auto *usuario = principal->findChild<QComboBox *>(T("DBLCBUsuario"));
    auto *senha = principal->findChild<QLineEdit *>(T("Edsenha"));
    // A QComboBox has a lineEdit only when it is editable, so this one check covers both lookups
    // and the editable combo.
    ASSERT_TRUE(usuario && senha && usuario->lineEdit());
    EXPECT_FALSE(usuario->lineEdit()->font().bold());
    usuario->setCurrentText(T("TARVELISCO QUORVANE"));
    senha->setText(T("TORQUE"));
    // click() runs the login at once, so the checks on the next lines see the state after login.
    principal->findChild<QPushButton *>(T("Btn_Ok"))->click();
    EXPECT_FALSE(usuario->isEnabled());
    EXPECT_TRUE(usuario->lineEdit()->font().bold());
    // Cursor at 0 shows the start of the name, the same rule as
    // CampoDesabilitadoMostraOComecoDoTexto.
    EXPECT_EQ(usuario->lineEdit()->cursorPosition(), 0);
}

// Senha guardada com menos iterações que as de agora: o login certo aceita e
// regrava as duas formas com as iterações atuais; o errado não mexe em nada.
TEST_F(JanelaPrincipal, LoginRefazHashDeMenosIteracoes)
{
    const int atuais = dados::iteracoesSenha();
    // The hash is generated with only 500 iterations, and the current count is restored before any
    // login, so the stored hash is older than the current setting.
    dados::definirIteracoesSenhaParaTestes(500);
    const QString antiga = dados::gerarHashSenha(T("TORQUE"));
    dados::definirIteracoesSenhaParaTestes(atuais);
    // A fresh cursor is used on each call, so the two columns are reread exactly as the login left
    // them.
    auto guardadas = [&] {
        dados::Cursor u(programa->dados()->banco(), T("tbusuario"));
        u.abrir();
        EXPECT_TRUE(u.localizarChave({T("TARVELISCO QUORVANE")}));
        return QStringList{u.texto(T("Login1")), u.texto(T("Login2"))};
    };
    {
        dados::Cursor u(programa->dados()->banco(), T("tbusuario"));
        u.abrir();
        ASSERT_TRUE(u.localizarChave({T("TARVELISCO QUORVANE")}));
        ASSERT_TRUE(u.editar());
        u.definirTexto(T("Login1"), antiga);
        u.definirTexto(T("Login2"), antiga);
        u.gravar();
    }
    auto *principal = programa->principal();
    principal->findChild<QComboBox *>(T("DBLCBUsuario"))->setCurrentText(T("TARVELISCO QUORVANE"));
    principal->findChild<QLineEdit *>(T("Edsenha"))->setText(T("ERRADA"));
    principal->findChild<QPushButton *>(T("Btn_Ok"))->click();
    // The wrong password gives exactly one message and leaves both stored hashes unchanged.
    EXPECT_EQ(caixas.textos(), QStringList{T("Senha do usuário está incorreto!")});
    EXPECT_EQ(guardadas(), (QStringList{antiga, antiga}));

    principal->findChild<QLineEdit *>(T("Edsenha"))->setText(T("TORQUE"));
    principal->findChild<QPushButton *>(T("Btn_Ok"))->click();
    EXPECT_TRUE(principal->logado());
    const QStringList novas = guardadas();
    for (const QString &h : novas) {
        // Each rewritten hash must record the current iteration count and still verify against
        // TORQUE.
        EXPECT_EQ(dados::iteracoesGuardadas(h), atuais);
        EXPECT_EQ(dados::conferirSenha(h, T("TORQUE")), dados::ResultadoSenha::Confere);
    }
}

}  // namespace

namespace {

// Com data e hora fixadas, o relógio da barra e a data do dia são os fixados.
TEST_F(JanelaPrincipal, RelogioFixadoComDataEHora)
{
    relogio::fixarMomento(QDateTime(QDate(2026, 12, 13), QTime(8, 30, 15)));
    // The short wait gives the clock in the bar a chance to refresh panel 3.
    QTest::qWait(250);
    EXPECT_EQ(painel(3)->text(), T("08:30:15"));
    EXPECT_EQ(relogio::hojeTexto(), T("13/12/2026"));
    EXPECT_EQ(relogio::agora(), QDateTime(QDate(2026, 12, 13), QTime(8, 30, 15)));
    // fixarHoje replaces only the date, and agora() then reports that new date.
    relogio::fixarHoje(QDate(2027, 1, 2));
    EXPECT_EQ(relogio::agora().date(), QDate(2027, 1, 2));
    // An invalid QDate releases the fixed day, so hoje() goes back to the system date.
    relogio::fixarHoje(QDate());
    EXPECT_EQ(relogio::hoje(), QDate::currentDate());
}

}  // namespace
