// Convenções de campo ligadas a widgets: Enter como Tab, filtro de valor,
// passos de saída (formatação de valor, conferência de data) e caixa.
#include "caixascapturadas.h"
#include "common/campodata.h"
#include "common/campomascara.h"
#include "common/campos.h"
#include "data/errodados.h"
#include "nucleo/relogio.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Captura = CaixasCapturadas;

// Uma tela com os campos na ordem de tabulação em que foram criados.
class Campos : public ::testing::Test {
protected:
    // Builds a fresh window for each test. The widgets are added to the layout in creation order,
    // and the tests rely on that as the Tab order: primeiro, data, data2, valor, combo, editavel,
    // ultimo, botao.
    void SetUp() override
    {
        janela = new QWidget;
        auto *lay = new QVBoxLayout(janela);
        primeiro = new QLineEdit(janela);
        data = new CampoMascara(QStringLiteral("!99/99/9999;1;_"), janela);
        data2 = new CampoMascara(QStringLiteral("!99/99/9999;1;_"), janela);
        valor = new QLineEdit(janela);
        combo = new QComboBox(janela);
        combo->addItems(campos::Estados());
        editavel = new QComboBox(janela);
        editavel->setEditable(true);
        // editavel starts with the items of campos::TiposTelefone().
        // EnterVaiParaOProximoSemInserirNada expects its count to still be 3 afterwards, so Enter
        // in the editable combo must not add the typed text as a new item.
        editavel->addItems(campos::TiposTelefone());
        ultimo = new QLineEdit(janela);
        botao = new QPushButton(QStringLiteral("&Gravar"), janela);
        for (QWidget *w : std::initializer_list<QWidget *>{primeiro, data, data2, valor, combo, editavel, ultimo, botao})
            lay->addWidget(w);
    }
    // Deleting the window also deletes every child widget through Qt parent ownership. That
    // includes the CampoData that CampoDataNuncaEmBranco adds later.
    void TearDown() override
    {
        delete janela;
    }
    // Tests call this after installing the field behaviours and before sending keys or clicks.
    // Focus changes and focus events depend on a shown, active window; SaidaSobDemanda relies on
    // the case where the window has not been shown yet.
    void mostrar()
    {
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    }
    // Como o "digitar" dos roteiros.
    static void digitar(QLineEdit *campo, const QString &texto)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
        if (texto.isEmpty()) QTest::keyClick(campo, Qt::Key_Backspace);
    }
    static QWidget *foco() { return QApplication::focusWidget(); }

    // Records each message box the code under test shows in vistas, with its icon and text.
    // textos() returns just the texts. aoResponder runs when a box is answered, which
    // AtivacaoDeJanelaEPopupNaoSaoSaida uses to act while a box is open.
    Captura captura;
    QWidget *janela = nullptr;
    QLineEdit *primeiro = nullptr;
    CampoMascara *data = nullptr;
    CampoMascara *data2 = nullptr;
    QLineEdit *valor = nullptr;
    QComboBox *combo = nullptr;
    QComboBox *editavel = nullptr;
    QLineEdit *ultimo = nullptr;
    QPushButton *botao = nullptr;
};

}  // namespace

TEST_F(Campos, EnterVaiParaOProximoSemInserirNada)
{
    campos::EnterComoTabNaTela(janela);
    mostrar();
    primeiro->setText(QStringLiteral("ABC"));
    data->setTexto(QStringLiteral("01/02/2007"));
    QSignalSpy retorno(primeiro, &QLineEdit::returnPressed);

    struct Caso {
        QWidget *campo;
        QWidget *proximo;
        Qt::Key tecla;
    };
    // Each case gives the field with focus, the field expected to receive focus next, and the key.
    // The third case repeats primeiro with the keypad Enter key instead of Return.
    const Caso casos[] = {
        {primeiro, data, Qt::Key_Return}, {data, data2, Qt::Key_Return},     {primeiro, data, Qt::Key_Enter},
        {combo, editavel, Qt::Key_Return}, {editavel, ultimo, Qt::Key_Return}, {ultimo, botao, Qt::Key_Return},
    };
    for (const auto &c : casos) {
        c.campo->setFocus();
        const int item = combo->currentIndex();
        // The key goes to whatever currently holds focus, so the widget that really receives keys
        // handles it.
        QTest::keyClick(foco(), c.tecla);
        EXPECT_EQ(foco(), c.proximo) << c.campo->metaObject()->className();
        // The combo's index is checked after every case, not only the combo cases. Enter must
        // never step the selection of the non-editable combo.
        EXPECT_EQ(combo->currentIndex(), item);
    }
    EXPECT_EQ(primeiro->text(), QStringLiteral("ABC"));
    EXPECT_EQ(data->texto(), QStringLiteral("01/02/2007"));
    EXPECT_EQ(editavel->count(), 3);  // o Enter no combo editável não inclui item
    // returnPressed must never fire on primeiro: the Enter is used to move focus before QLineEdit
    // would react to it.
    EXPECT_EQ(retorno.count(), 0);
}

TEST_F(Campos, CampoComTeclaPropriaFicaDeFora)
{
    // ultimo is excluded from the screen-wide Enter-as-Tab, so Return keeps its normal QLineEdit
    // meaning: focus stays and returnPressed fires once.
    campos::TeclaPropria(ultimo);
    campos::EnterComoTabNaTela(janela);
    mostrar();
    QSignalSpy retorno(ultimo, &QLineEdit::returnPressed);
    ultimo->setFocus();
    QTest::keyClick(ultimo, Qt::Key_Return);
    EXPECT_EQ(foco(), ultimo);
    EXPECT_EQ(retorno.count(), 1);
}

TEST_F(Campos, EnterComAcaoPropriaRodaAntesDeAndar)
{
    QWidget *focoNaAcao = nullptr;
    // The given action runs while focus is still on primeiro (focoNaAcao == primeiro). Only
    // afterwards does focus move to the next field, data.
    campos::EnterComoTab(primeiro, [&] { focoNaAcao = foco(); });
    mostrar();
    primeiro->setFocus();
    QTest::keyClick(primeiro, Qt::Key_Return);
    EXPECT_EQ(focoNaAcao, primeiro);
    EXPECT_EQ(foco(), data);
}

TEST_F(Campos, FiltroDeValorSoAceitaDigitosEVirgula)
{
    campos::FiltrarTeclaValor(valor);
    mostrar();
    struct Caso {
        const char *digitado;
        const char *texto;
    };
    // The filter drops each refused character on its own and keeps the rest. For example, "1a2.3-4
    // 5" becomes "12345" and "R$10" becomes "10". The number of commas is not checked here: ",,"
    // passes the filter and is only judged when the field is left.
    const Caso casos[] = {
        {"12,5", "12,5"}, {"1a2.3-4 5", "12345"}, {"a", ""}, {".", ""}, {"R$10", "10"}, {",,", ",,"},
    };
    for (const auto &c : casos) {
        valor->clear();
        digitar(valor, QString::fromUtf8(c.digitado));
        EXPECT_EQ(valor->text(), QString::fromUtf8(c.texto)) << c.digitado;
    }
    // Tecla recusada não apaga a seleção.
    valor->setText(QStringLiteral("55"));
    // With "55" fully selected by digitar, the refused "x" is dropped before it can replace the
    // selection, so the text stays "55".
    digitar(valor, QStringLiteral("x"));
    EXPECT_EQ(valor->text(), QStringLiteral("55"));
    digitar(valor, QStringLiteral("123"));
    QTest::keyClick(valor, Qt::Key_Backspace);
    QTest::keyClick(valor, Qt::Key_Left);
    QTest::keyClick(valor, Qt::Key_Delete);
    // Editing keys pass through the filter. "123", then Backspace gives "12", Left puts the cursor
    // between 1 and 2, and Delete removes the 2, leaving "1".
    EXPECT_EQ(valor->text(), QStringLiteral("1"));
    QTest::keyClick(valor, Qt::Key_Return);
    EXPECT_EQ(valor->text(), QStringLiteral("1"));
    // With only the value filter installed, Return still leaves the text alone and moves focus on
    // to combo.
    EXPECT_EQ(foco(), combo);
}

// Os atalhos de edição valem no campo de dinheiro, e o digitado substitui a
// seleção; colar só passa dígitos e vírgula.
TEST_F(Campos, ValorSelecionaTudoESubstituiASelecao)
{
    campos::FiltrarTeclaValor(valor);
    // A limit of 8 is exactly the length of "12345,00", so each case starts with a full field.
    // Only a selection lets new input in.
    campos::TamanhoMaximo(valor, 8);
    mostrar();
    using Teclas = std::function<void()>;
    const struct {
        const char *nome;
        Teclas selecionar;
        const char *area;  // área de transferência antes de digitar ("" = não cola)
        const char *digitado;
        const char *texto;
    } casos[] = {
        {"Ctrl+A", [&] { QTest::keyClick(valor, Qt::Key_A, Qt::ControlModifier); }, "", "7", "7"},
        {"Shift+Home", [&] { QTest::keyClick(valor, Qt::Key_Home, Qt::ShiftModifier); }, "", "9,5", "9,5"},
        {"colar dígitos", [&] { QTest::keyClick(valor, Qt::Key_A, Qt::ControlModifier); }, "45,10", "", "45,10"},
        {"colar letras", [&] { QTest::keyClick(valor, Qt::Key_A, Qt::ControlModifier); }, "R$ 5", "", "12345,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        valor->setText(QStringLiteral("12345,00"));
        valor->setFocus();
        // end(false) puts the cursor after the last character with nothing selected, so Shift+Home
        // then selects the whole text.
        valor->end(false);
        c.selecionar();
        EXPECT_EQ(valor->selectedText(), QStringLiteral("12345,00"));
        // An empty area string means the case types instead of pasting. Paste cases have an empty
        // digitado, so keyClicks sends nothing. In "colar letras" the pasted "R$ 5" contains
        // refused characters and the whole paste is refused: the selected "12345,00" stays, rather
        // than becoming "5".
        if (*c.area) {
            QApplication::clipboard()->setText(QString::fromUtf8(c.area));
            QTest::keyClick(valor, Qt::Key_V, Qt::ControlModifier);
        }
        QTest::keyClicks(valor, QString::fromUtf8(c.digitado));
        EXPECT_EQ(valor->text(), QString::fromUtf8(c.texto));
    }
}

TEST_F(Campos, FormatarValorNaSaida)
{
    campos::FiltrarTeclaValor(valor);
    campos::FormatarValor(valor);
    mostrar();
    struct Caso {
        const char *digitado;
        const char *texto;
    };
    // These outputs match dinheiro::Reformatar. An empty field leaves as "0,00", and "12,345" is
    // rounded to two decimals, giving "12,35".
    const Caso casos[] = {{"", "0,00"}, {"5", "5,00"}, {"0,5", "0,50"}, {"1234", "1234,00"}, {"12,345", "12,35"}};
    for (const auto &c : casos) {
        digitar(valor, QString::fromUtf8(c.digitado));
        QTest::keyClick(valor, Qt::Key_Tab);
        EXPECT_EQ(valor->text(), QString::fromUtf8(c.texto)) << c.digitado;
        EXPECT_EQ(foco(), combo);
    }
    // Enter também é saída.
    digitar(valor, QStringLiteral("7"));
    // Return also counts as leaving the field, and the valid value "7" is formatted as "7,00". No
    // case in this test may show a message.
    QTest::keyClick(valor, Qt::Key_Return);
    EXPECT_EQ(valor->text(), QStringLiteral("7,00"));
    EXPECT_TRUE(captura.vistas.isEmpty());
}

TEST_F(Campos, ValorQueNaoENumeroFicaComOFoco)
{
    campos::FiltrarTeclaValor(valor);
    campos::FormatarValor(valor);
    mostrar();
    // Both texts get through the key filter but are not numbers. On Tab the text is kept as typed,
    // focus stays on valor, and exactly one error box appears quoting the typed text.
    for (const char *digitado : {"1,,2", ","}) {
        captura.vistas.clear();
        digitar(valor, QString::fromUtf8(digitado));
        QTest::keyClick(valor, Qt::Key_Tab);
        EXPECT_EQ(valor->text(), QString::fromUtf8(digitado));
        EXPECT_EQ(foco(), valor);
        ASSERT_EQ(captura.vistas.size(), 1);
        EXPECT_EQ(captura.vistas[0].icone, msg::Icone::Erro);
        EXPECT_TRUE(captura.vistas[0].texto.contains(QString::fromUtf8(digitado)));
    }
}

TEST_F(Campos, ValidarDataNaSaida)
{
    using namespace campos::textos;
    campos::ValidarData(data);
    mostrar();
    struct Caso {
        const char *digitado;
        QStringList mensagens;
    };
    // Each case lists the expected messages in order, and an empty list means the date is
    // accepted. "32132007" gives both the day and the month messages. In "1/10/2007" the slash
    // moves past the second day position, so the message is built from "1 /10/2007". "10101899"
    // and an empty field are accepted when there is no birth-date range.
    const Caso casos[] = {
        {"31042007", {dia31()}},
        {"29022007", {dia29a31()}},
        {"30022008", {dia30e31()}},
        {"32132007", {diaIncorreto(), mesIncorreto()}},
        {"10/10/20", {anoIncorreto()}},
        {"1/10/2007", {campos::mensagemDataInvalida(QStringLiteral("1 /10/2007"))}},
        {"29022008", {}},
        {"10101899", {}},
        {"", {}},
    };
    for (const auto &c : casos) {
        captura.vistas.clear();
        digitar(data, QString::fromUtf8(c.digitado));
        // The text is taken after typing so the check can prove that leaving the field never
        // rewrites it. Only the focus and the messages change.
        const QString antes = data->texto();
        QTest::keyClick(data, Qt::Key_Tab);
        EXPECT_EQ(captura.textos(), c.mensagens) << c.digitado;
        EXPECT_EQ(foco(), c.mensagens.isEmpty() ? static_cast<QWidget *>(data2) : data) << c.digitado;
        EXPECT_EQ(data->texto(), antes) << "a conferência não mexe no texto";
        // De volta ao campo, o texto fica selecionado para ser redigitado.
        if (!c.mensagens.isEmpty()) {
            EXPECT_EQ(data->selectedText(), antes) << c.digitado;
        }
    }
}

TEST_F(Campos, DataDeNascimentoTemFaixaDeAnos)
{
    // The second argument turns on the birth-date year range. Years 1899 and 2101 are then refused
    // with anoIncorreto and focus stays on data; without the flag, ValidarDataNaSaida accepts
    // 1899.
    campos::ValidarData(data, true);
    mostrar();
    for (const char *digitado : {"10101899", "10102101"}) {
        captura.vistas.clear();
        digitar(data, QString::fromUtf8(digitado));
        QTest::keyClick(data, Qt::Key_Tab);
        EXPECT_EQ(captura.textos(), QStringList{campos::textos::anoIncorreto()}) << digitado;
        EXPECT_EQ(foco(), data);
    }
}

TEST_F(Campos, FocoDevolvidoNaoDisparaASaidaDoVizinho)
{
    campos::ValidarData(data);
    campos::ValidarData(data2);
    mostrar();
    // data2 holds an invalid date. When data refuses its exit and takes focus back, data2 only
    // gets focus for a moment, and its own check must not run: only data's dia31 message may
    // appear.
    data2->setTexto(QStringLiteral("32/13/2007"));
    digitar(data, QStringLiteral("31042007"));
    QTest::keyClick(data, Qt::Key_Tab);
    EXPECT_EQ(captura.textos(), QStringList{campos::textos::dia31()});
    EXPECT_EQ(foco(), data);
}

TEST_F(Campos, AtivacaoDeJanelaEPopupNaoSaoSaida)
{
    campos::ValidarData(data);
    mostrar();
    digitar(data, QStringLiteral("31042007"));
    for (Qt::FocusReason motivo : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent saida(QEvent::FocusOut, motivo);
        // Focus-out events caused by window activation or a popup are not treated as leaving the
        // field, so the invalid date shows no message.
        QApplication::sendEvent(data, &saida);
    }
    EXPECT_TRUE(captura.vistas.isEmpty());

    // A caixa de mensagem tira o foco da janela enquanto está aberta.
    captura.aoResponder = [](const msg::Mensagem &) {
        // Simulates the message box taking focus from the window while it is answered. This extra
        // focus-out must not start a second check, so Tab yields exactly one box.
        QFocusEvent saida(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(QApplication::focusWidget(), &saida);
    };
    QTest::keyClick(data, Qt::Key_Tab);
    EXPECT_EQ(captura.vistas.size(), 1);
}

TEST_F(Campos, CampoDesabilitadoComFocoNaoRodaSaida)
{
    campos::ValidarData(data);
    mostrar();
    digitar(data, QStringLiteral("31042007"));
    // Disabling the focused field makes Qt move focus elsewhere. That move must not run the exit
    // check, so the invalid date shows no message.
    data->setEnabled(false);
    EXPECT_NE(foco(), data);
    EXPECT_TRUE(captura.vistas.isEmpty());
}

TEST_F(Campos, CliqueNoBotaoVeOValorJaFormatado)
{
    campos::FormatarValor(valor);
    mostrar();
    QString lidoNoClique;
    // The button keeps its default focus policy, so the click first takes focus from valor. The
    // formatting runs before clicked is emitted, and the slot reads "5,00".
    QObject::connect(botao, &QPushButton::clicked, [&] { lidoNoClique = valor->text(); });
    digitar(valor, QStringLiteral("5"));
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(lidoNoClique, QStringLiteral("5,00"));
}

TEST_F(Campos, SaidaSobDemanda)
{
    int vezes = 0;
    // aoSair registers an extra exit step. sair runs the steps and moves focus on. executarSaida
    // runs the steps without moving focus, even for a field that does not hold focus, as the third
    // count shows.
    campos::aoSair(primeiro, [&] { ++vezes; });
    campos::FormatarValor(valor);

    // Janela ainda não mostrada: o Qt não manda eventos de foco.
    campos::sair(primeiro);
    // Before the window is shown, Qt sends no focus events, yet sair still runs the step directly.
    EXPECT_EQ(vezes, 1);

    mostrar();
    primeiro->setFocus();
    campos::sair(primeiro);
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(foco(), data);

    campos::executarSaida(primeiro);
    EXPECT_EQ(vezes, 3);
    EXPECT_EQ(foco(), data);

    valor->setText(QStringLiteral("3"));
    campos::sair(valor);
    // sair also applies FormatarValor to a field that does not hold focus: "3" becomes "3,00".
    EXPECT_EQ(valor->text(), QStringLiteral("3,00"));
}

TEST_F(Campos, PassoQueDevolveOFocoEncerraOsSeguintes)
{
    bool segundo = false;
    // Steps run in registration order. Once a step gives focus back with DevolverFoco, the later
    // steps are skipped, so segundo stays false.
    campos::aoSair(primeiro, [&] { campos::DevolverFoco(primeiro); });
    campos::aoSair(primeiro, [&] { segundo = true; });
    mostrar();
    primeiro->setFocus();
    QTest::keyClick(primeiro, Qt::Key_Tab);
    EXPECT_FALSE(segundo);
    EXPECT_EQ(foco(), primeiro);
    // O campo continua editável com o foco de volta.
    QTest::keyClicks(primeiro, QStringLiteral("x"));
    EXPECT_EQ(primeiro->text(), QStringLiteral("x"));
}

TEST_F(Campos, CaixaForcada)
{
    // Typed text is forced to upper case and limited to 5 characters, so "jose da silva" becomes
    // "JOSE " including the space. setText is uppercased too ("ação" becomes "AÇÃO"), but it is
    // not cut to the length limit.
    campos::MaiusculasForcadas(primeiro, 5);
    campos::MinusculasForcadas(ultimo);
    mostrar();
    digitar(primeiro, QStringLiteral("jose da silva"));
    EXPECT_EQ(primeiro->text(), QStringLiteral("JOSE "));
    primeiro->setText(QStringLiteral("ação"));
    EXPECT_EQ(primeiro->text(), QStringLiteral("AÇÃO"));
    digitar(ultimo, QStringLiteral("Ana@Exemplo.COM"));
    EXPECT_EQ(ultimo->text(), QStringLiteral("ana@exemplo.com"));
}

// O limite de tamanho é de digitação: teclas e texto colado param nele; o que
// o programa escreve (setText, valor formatado) fica inteiro.
TEST_F(Campos, TamanhoMaximoLimitaSoODigitado)
{
    campos::TamanhoMaximo(primeiro, 6);
    campos::MaiusculasForcadas(ultimo, 5);
    campos::TamanhoMaximo(valor, 8);
    campos::FiltrarTeclaValor(valor);
    campos::FormatarValor(valor);
    campos::TamanhoMaximo(editavel->lineEdit(), 4);
    mostrar();

    const struct {
        QLineEdit *campo;
        const char *setText;  // o programa escreve
        const char *esperado;
    } escritos[] = {
        {primeiro, "1234,56", "1234,56"},
        {primeiro, "UM TEXTO BEM MAIOR QUE SEIS", "UM TEXTO BEM MAIOR QUE SEIS"},
        {ultimo, "despesa com cinquenta caracteres guardada na tabela", "DESPESA COM CINQUENTA CARACTERES GUARDADA NA TABELA"},
        {valor, "123456789,12", "123456789,12"},
        {editavel->lineEdit(), "Celular", "Celular"},
    };
    for (const auto &c : escritos) {
        c.campo->setText(QString::fromUtf8(c.setText));
        EXPECT_EQ(c.campo->text(), QString::fromUtf8(c.esperado)) << c.campo->objectName().toStdString();
    }

    // Digitado: o que passa do limite é recusado.
    digitar(primeiro, QStringLiteral("abcdefghij"));
    // Typing 10 characters into a field limited to 6 keeps the first 6.
    EXPECT_EQ(primeiro->text(), QStringLiteral("abcdef"));
    // Com tudo selecionado, a tecla substitui a seleção.
    primeiro->selectAll();
    QTest::keyClicks(primeiro, QStringLiteral("xy"));
    EXPECT_EQ(primeiro->text(), QStringLiteral("xy"));
    // Colar pelo teclado entra até o limite.
    QApplication::clipboard()->setText(QStringLiteral("123456789"));
    // After "xy" only 4 positions are left, so the pasted "123456789" is cut to "1234", giving
    // "xy1234".
    QTest::keySequence(primeiro, QKeySequence::Paste);
    EXPECT_EQ(primeiro->text(), QStringLiteral("xy1234"));
    // Backspace e movimento seguem normais no campo cheio.
    QTest::keyClick(primeiro, Qt::Key_Backspace);
    EXPECT_EQ(primeiro->text(), QStringLiteral("xy123"));

    // Dinheiro: "150000" digitado sai "150000,00" (9 caracteres num campo de 8).
    digitar(valor, QStringLiteral("150000"));
    // The formatted value "150000,00" has 9 characters and exceeds the limit of 8. Formatting is
    // program-written text and is not cut.
    QTest::keyClick(valor, Qt::Key_Tab);
    EXPECT_EQ(valor->text(), QStringLiteral("150000,00"));
    digitar(valor, QStringLiteral("123456789"));
    // Typing is cut at 8 characters: "123456789" becomes "12345678".
    EXPECT_EQ(valor->text(), QStringLiteral("12345678"));

    // A edição da lista editável: as teclas chegam pela lista.
    editavel->setFocus();
    editavel->lineEdit()->selectAll();
    // Keys sent to the combo reach its line edit, which has the limit of 4, so "Recados" becomes
    // "Reca".
    QTest::keyClicks(editavel, QStringLiteral("Recados"));
    EXPECT_EQ(editavel->currentText(), QStringLiteral("Reca"));
}

// A regra dos botões que não tomam o foco: a saída do campo focado roda
// antes da ação; se ela recusar, a ação não roda.
TEST_F(Campos, BotaoSemFocoConcluiASaidaAntesDaAcao)
{
    campos::FiltrarTeclaValor(valor);
    campos::FormatarValor(valor);
    campos::ValidarData(data);
    bool moverFoco = false;
    bool avisar = false;
    // The exit step of primeiro is steered by two flags. avisar shows a question box. moverFoco
    // sends focus to ultimo, the way a field would move on after a code lookup.
    campos::aoSair(primeiro, [&] {
        if (avisar) msg::duvida(QStringLiteral("Número já existente."));  // carregou outro registro
        if (moverFoco) ultimo->setFocus();  // código achado: segue para o próximo campo
    });
    // The button never takes focus. AoClicar must therefore run the focused field's exit itself
    // before the action, and skip the action when the exit refuses.
    botao->setFocusPolicy(Qt::NoFocus);
    QStringList lidos;
    campos::AoClicar(botao, janela, [&] { lidos << valor->text(); });
    mostrar();

    const struct {
        QLineEdit *campo;
        const char *digitado;
        bool acao;
        const char *texto;  // texto do campo depois do clique
        int mensagens;
    } casos[] = {
        {valor, "5", true, "5,00", 0},
        {valor, "150000", true, "150000,00", 0},
        {data, "31/04/2007", false, "31/04/2007", 1},  // data errada: foco de volta
        {data, "10/04/2007", true, "10/04/2007", 0},
    };
    // Focus stays on the typed field in every case, because the button does not take it. Valid
    // values are formatted before the action reads them. The invalid date shows one message and
    // the action does not run.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        lidos.clear();
        captura.vistas.clear();
        digitar(c.campo, QString::fromUtf8(c.digitado));
        QTest::mouseClick(botao, Qt::LeftButton);
        EXPECT_EQ(c.campo->text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(lidos.size(), c.acao ? 1 : 0);
        EXPECT_EQ(captura.vistas.size(), c.mensagens);
        EXPECT_EQ(foco(), c.campo);
    }
    // Called for the button, this returns true here, after the last case left a valid date in the
    // focused field.
    EXPECT_EQ(campos::ConcluirSaida(botao), true);

    // O passo que passa e leva o foco adiante não engole o clique; o que
    // avisa algo para a ação, mesmo levando o foco.
    const struct {
        bool avisar;
        bool acao;
    } passos[] = {{false, true}, {true, false}};
    moverFoco = true;
    // With moverFoco set, focus ends on ultimo in both passes. A step that only moves focus lets
    // the action run. A step that also shows a message blocks the action, even though focus moved.
    for (const auto &p : passos) {
        SCOPED_TRACE(p.avisar ? "avisa" : "passa");
        avisar = p.avisar;
        lidos.clear();
        captura.vistas.clear();
        primeiro->setFocus();
        QTest::mouseClick(botao, Qt::LeftButton);
        EXPECT_EQ(lidos.size(), p.acao ? 1 : 0);
        EXPECT_EQ(captura.vistas.size(), p.avisar ? 1 : 0);
        EXPECT_EQ(foco(), ultimo);
    }
}

TEST_F(Campos, FalhaDeDadosNoCliquePegaNoProprioSlot)
{
    int recuperou = 0;
    bool depois = false;
    // An ErroDados thrown by the action is caught by AoClicar itself and shown as an error box
    // with the exception's text.
    campos::AoClicar(botao, janela, [&] {
        throw dados::ErroDados(QStringLiteral("O banco de dados foi fechado."));
    });
    mostrar();
    QTest::mouseClick(botao, Qt::LeftButton);  // nada sobe até o notify
    ASSERT_EQ(captura.vistas.size(), 1);
    EXPECT_EQ(captura.vistas[0].texto, QStringLiteral("O banco de dados foi fechado."));
    EXPECT_EQ(captura.vistas[0].icone, msg::Icone::Erro);

    captura.vistas.clear();
    // protegido returns false when the function throws. It runs the recovery callback once and
    // shows "Erro inesperado: " followed by the exception's text.
    EXPECT_FALSE(msg::protegido([] { throw std::runtime_error("falhou"); }, [&] { ++recuperou; }));
    EXPECT_EQ(recuperou, 1);
    EXPECT_EQ(captura.textos(), QStringList{QStringLiteral("Erro inesperado: falhou")});
    // On success protegido returns true and does not run the recovery callback, so recuperou stays
    // 1.
    EXPECT_TRUE(msg::protegido([&] { depois = true; }, [&] { ++recuperou; }));
    EXPECT_TRUE(depois);
    EXPECT_EQ(recuperou, 1);
}

TEST_F(Campos, CampoDataNuncaEmBranco)
{
    relogio::fixarHoje(QDate(2008, 3, 10));
    auto *d = new CampoData(janela);
    janela->layout()->addWidget(d);
    mostrar();
    // With no date set, the field starts with the date fixed through relogio::fixarHoje.
    EXPECT_EQ(d->text(), QStringLiteral("10/03/2008"));
    EXPECT_EQ(d->mascara(), QStringLiteral("!99/99/9999;1;_"));

    // Esvaziado, volta à última data válida na saída.
    digitar(d, QString());
    // Emptying the field leaves only the blank mask. On exit the field goes back to the last valid
    // date.
    EXPECT_EQ(d->text(), QStringLiteral("  /  /    "));
    QTest::keyClick(d, Qt::Key_Tab);
    EXPECT_EQ(d->text(), QStringLiteral("10/03/2008"));

    // Digitada e conferida como todo campo de data.
    QSignalSpy escolhas(d, &CampoData::dataEscolhida);
    digitar(d, QStringLiteral("29022007"));
    QTest::keyClick(d, Qt::Key_Tab);
    EXPECT_EQ(captura.textos(), QStringList{campos::textos::dia29a31()});
    EXPECT_EQ(foco(), d);
    // A refused date (29 February in a non-leap year) keeps focus and does not emit dataEscolhida.
    EXPECT_TRUE(escolhas.isEmpty());
    captura.vistas.clear();
    digitar(d, QStringLiteral("31012008"));
    QTest::keyClick(d, Qt::Key_Tab);
    EXPECT_TRUE(captura.vistas.isEmpty());
    EXPECT_EQ(d->data(), QDate(2008, 1, 31));
    // A valid typed date updates data() and emits dataEscolhida exactly once.
    ASSERT_EQ(escolhas.size(), 1);

    // Pelo calendário.
    d->botaoCalendario()->trigger();
    ASSERT_TRUE(d->calendario()->isVisible());
    // The calendar opens with the field's current date selected. Clicking a day hides it, writes
    // the date into the field and emits dataEscolhida a second time.
    EXPECT_EQ(d->calendario()->selectedDate(), QDate(2008, 1, 31));
    emit d->calendario()->clicked(QDate(2008, 2, 29));
    EXPECT_FALSE(d->calendario()->isVisible());
    EXPECT_EQ(d->text(), QStringLiteral("29/02/2008"));
    EXPECT_EQ(escolhas.size(), 2);

    // Uma data inválida posta pelo programa não apaga a que está lá.
    d->setData(QDate());
    // setData with an invalid QDate is ignored, and the field keeps 29/02/2008.
    EXPECT_EQ(d->text(), QStringLiteral("29/02/2008"));
    relogio::fixarHoje(QDate());
}
