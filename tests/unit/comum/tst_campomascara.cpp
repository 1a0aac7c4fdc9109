// Campo com máscara: textos vazios, digitação tecla a tecla, setText de fora.
#include "common/campomascara.h"
#include "common/campos.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The empty text of each mask keeps its separators and puts a space in every input slot, whether
// or not the mask ends in an underscore: kData and kDataSemBranco both start as "  /  /    ".
const QString kData = QStringLiteral("!99/99/9999;1;_");
const QString kDataSemBranco = QStringLiteral("!99/99/9999;1;");
const QString kHora = QStringLiteral("!99:99;1;_");
const QString kCep = QStringLiteral("99999-999;1;_");
const QString kFone = QStringLiteral("9999-9999;1;_");
const QString kCpf = QStringLiteral("999.999.999-99;1;_");
const QString kCnpjTroca = QStringLiteral("!99.999.999/9999-99;1;");
const QString kCpfTroca = QStringLiteral("!999.999.999-99;1;");
const QString kAno = QStringLiteral("!9999/9999;1;_");
// Three letter slots, then four digit slots. Letters are raised to uppercase and characters of the
// wrong kind are skipped, so typing "1ab2c3" gives "ABC-3   ".
const QString kPlaca = QStringLiteral(">LLL-9999;1;_");

// Como o "digitar" dos roteiros: foco, seleciona tudo, tecla a tecla.
void digitar(CampoMascara &c, const QString &texto)
{
    // Because everything is selected, the first keystroke replaces whatever the field already
    // held, just as the scripts' typing does.
    c.setFocus();
    c.selectAll();
    QTest::keyClicks(&c, texto);
}

}  // namespace

TEST(CampoMascara, TextoVazioDeCadaMascara)
{
    struct Caso {
        QString mascara;
        const char *vazio;
    };
    const Caso casos[] = {
        {kData, "  /  /    "},
        {kDataSemBranco, "  /  /    "},
        {QStringLiteral("99/99/9999;1;_"), "  /  /    "},
        {kHora, "  :  "},
        {kCep, "     -   "},
        {QStringLiteral("!99999-999;1;_"), "     -   "},
        {kFone, "    -    "},
        {kCpf, "   .   .   -  "},
        {kCnpjTroca, "  .   .   /    -  "},
        {kCpfTroca, "   .   .   -  "},
        {kAno, "    /    "},
        {kPlaca, "   -    "},
    };
    for (const auto &c : casos) {
        CampoMascara campo(c.mascara);
        const QString esperado = QString::fromUtf8(c.vazio);
        // Each empty text is checked through texto(), the QLineEdit base, the "text" property and
        // the static textoVazio(), so that no reader sees a different value.
        EXPECT_EQ(campo.texto(), esperado) << c.mascara.toStdString();
        // Quem lê pelo QLineEdit ou pela propriedade vê o mesmo texto.
        EXPECT_EQ(static_cast<QLineEdit &>(campo).text(), esperado);
        EXPECT_EQ(campo.property("text").toString(), esperado);
        EXPECT_EQ(CampoMascara::textoVazio(c.mascara), esperado);
        EXPECT_TRUE(campo.vazio());
    }
}

TEST(CampoMascara, DigitacaoTeclaATecla)
{
    struct Caso {
        QString mascara;
        const char *digitado;
        const char *texto;
    };
    // The mask checks format, not dates: "31042007" is kept as 31/04/2007. A typed slash jumps to
    // the next group and blanks the skipped slot, so "1/10/2007" gives "1 /10/2007". Extra digits
    // after the last slot are dropped, as with "310420079".
    const Caso casos[] = {
        {kData, "31042007", "31/04/2007"},
        {kData, "10/10/2007", "10/10/2007"},
        {kData, "10/10/20", "10/10/20  "},
        {kData, "1/10/2007", "1 /10/2007"},
        {kData, "1/1/2007", "1 /1 /2007"},
        {kData, "3a1x0.4", "31/04/    "},
        {kData, "310420079", "31/04/2007"},
        {kDataSemBranco, "01012008", "01/01/2008"},
        {kHora, "0830", "08:30"},
        {kHora, "8:30", "8 :30"},
        {kCep, "01310100", "01310-100"},
        {kFone, "32104567", "3210-4567"},
        {kCpf, "52998224725", "529.982.247-25"},
        {kCnpjTroca, "11222333000181", "11.222.333/0001-81"},
        {kCpfTroca, "52998224725", "529.982.247-25"},
        {kAno, "20072008", "2007/2008"},
        {kPlaca, "abc1234", "ABC-1234"},
        {kPlaca, "1ab2c3", "ABC-3   "},
        {kData, "", "  /  /    "},
    };
    for (const auto &c : casos) {
        CampoMascara campo(c.mascara);
        // Fourteen nines fill every mask here, so each case also proves that typing replaces the
        // old content instead of mixing with it.
        campo.setTexto(QStringLiteral("99999999999999"));  // digitar por cima do que havia
        digitar(campo, QString::fromUtf8(c.digitado));
        // With nothing typed the selection is still there, and Backspace erases it, so the
        // expected value is the empty text.
        if (QString::fromUtf8(c.digitado).isEmpty()) QTest::keyClick(&campo, Qt::Key_Backspace);
        EXPECT_EQ(campo.texto(), QString::fromUtf8(c.texto))
            << c.mascara.toStdString() << " digitado '" << c.digitado << "'";
    }
}

TEST(CampoMascara, BackspaceEDeleteApagamSemDeslocar)
{
    CampoMascara campo(kData);
    digitar(campo, QStringLiteral("3104"));
    ASSERT_EQ(campo.texto(), QStringLiteral("31/04/    "));
    // Backspace blanks the slot before the cursor and shifts nothing to its right, so "31/04/    "
    // becomes "31/0 /    ".
    QTest::keyClick(&campo, Qt::Key_Backspace);
    EXPECT_EQ(campo.texto(), QStringLiteral("31/0 /    "));
    QTest::keyClick(&campo, Qt::Key_Backspace);
    // The second Backspace blanks the '0'. The third crosses the slash and blanks the '1'.
    QTest::keyClick(&campo, Qt::Key_Backspace);  // pula a barra
    EXPECT_EQ(campo.texto(), QStringLiteral("3 /  /    "));
    campo.setTexto(QStringLiteral("31/04/2007"));
    campo.setCursorPosition(3);
    // Delete blanks the slot under the cursor and leaves the cursor there, so the next typed "1"
    // fills that same slot.
    QTest::keyClick(&campo, Qt::Key_Delete);
    EXPECT_EQ(campo.texto(), QStringLiteral("31/ 4/2007"));
    // Digitar no meio sobrescreve, não empurra o resto.
    QTest::keyClicks(&campo, QStringLiteral("1"));
    EXPECT_EQ(campo.texto(), QStringLiteral("31/14/2007"));
}

TEST(CampoMascara, SetTextDeQualquerLugarPassaPelaMascara)
{
    CampoMascara campo(kData);
    QLineEdit *comoLineEdit = &campo;
    // The spy listens on the QLineEdit signal, so it sees what any outside listener of the base
    // class would receive.
    QSignalSpy mudou(&campo, &QLineEdit::textChanged);

    // Bare digits are spread over the input slots: "01012008" becomes "01/01/2008".
    comoLineEdit->setText(QStringLiteral("01012008"));
    EXPECT_EQ(campo.texto(), QStringLiteral("01/01/2008"));
    comoLineEdit->setText(QStringLiteral("31/12/2007"));
    EXPECT_EQ(campo.texto(), QStringLiteral("31/12/2007"));
    comoLineEdit->clear();
    EXPECT_EQ(campo.texto(), QStringLiteral("  /  /    "));
    // Letters fit no digit slot, so nothing survives and the empty text remains.
    comoLineEdit->setText(QStringLiteral("ab/cd/efgh"));
    EXPECT_EQ(campo.texto(), QStringLiteral("  /  /    "));
    // textChanged só mostra o texto já encaixado (e foi emitido a cada troca).
    ASSERT_EQ(mudou.size(), 4);
    // Every emitted value has the ten characters of kData, never the raw argument given to
    // setText.
    for (const auto &args : mudou) EXPECT_EQ(args.at(0).toString().size(), 10) << args.at(0).toString().toStdString();

    CampoMascara placa(kPlaca);
    placa.setTexto(QStringLiteral("abc-1234"));
    EXPECT_EQ(placa.texto(), QStringLiteral("ABC-1234"));
    placa.setTexto(QStringLiteral("1BC-ABCD"));
    // setTexto works slot by slot instead of shifting like typing. The '1' cannot fill a letter
    // slot and the letters cannot fill digit slots, so those positions are left blank.
    EXPECT_EQ(placa.texto(), QStringLiteral(" BC-    "));
}

TEST(CampoMascara, TrocaDeMascaraDoCnpjCpf)
{
    CampoMascara campo;
    EXPECT_EQ(campo.texto(), QString());
    // Sem máscara é um campo comum.
    QTest::keyClicks(&campo, QStringLiteral("abc"));
    EXPECT_EQ(campo.texto(), QStringLiteral("abc"));

    // Clique em C.N.P.J.: tira a máscara, esvazia, põe a do CNPJ.
    campo.setMascara(QString());
    campo.clear();
    campo.setMascara(kCnpjTroca);
    EXPECT_EQ(campo.texto(), QStringLiteral("  .   .   /    -  "));
    digitar(campo, QStringLiteral("11222333000181"));
    EXPECT_EQ(campo.texto(), QStringLiteral("11.222.333/0001-81"));

    // Clique em C.P.F.
    campo.setMascara(QString());
    EXPECT_EQ(campo.texto(), QStringLiteral("11.222.333/0001-81"));  // tirar a máscara não mexe no texto
    campo.clear();
    campo.setMascara(kCpfTroca);
    EXPECT_EQ(campo.texto(), QStringLiteral("   .   .   -  "));
    // Besides the text, the field keeps the last mask string it was given.
    EXPECT_EQ(campo.mascara(), kCpfTroca);

    // Tirar a máscara de vez (LimparCampos): o campo volta a aceitar qualquer coisa.
    campo.setMascara(QString());
    campo.clear();
    EXPECT_EQ(campo.texto(), QString());
}

TEST(CampoMascara, ColarEncaixaNaMascara)
{
    CampoMascara campo(kCpf);
    campo.setFocus();
    campo.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("529.982.247-25"));
    QTest::keyClick(&campo, Qt::Key_V, Qt::ControlModifier);
    // Pasting over the whole selection gives the same result as typing the digits, with the pasted
    // separators landing on the mask's own.
    EXPECT_EQ(campo.texto(), QStringLiteral("529.982.247-25"));
}

// Telefone de oito ou nove algarismos e placa antiga ou Mercosul: o campo
// passa para a forma em que o que se digita cabe, sem cortar nada.
TEST(CampoMascara, TelefoneEPlacaEmDuasFormas)
{
    struct Caso {
        QString mascara;
        const char *digitado;
        const char *texto;
    };
    const QString fone = campos::MascaraTelefone();
    const QString placa = campos::MascaraPlaca();
    // The short phone form stays in use until the input no longer fits it. "98765" is still
    // "9876-5   ", while typing the dash after five digits picks the long form. In the plate, a
    // wrong-kind character is skipped: "BR2A" gives "BRA-    ", and "BRA2EE9" drops the second E
    // in the digit slot.
    const Caso casos[] = {
        {fone, "12345678", "1234-5678"},
        {fone, "987651234", "98765-1234"},
        {fone, "1234-5678", "1234-5678"},
        {fone, "98765-1234", "98765-1234"},
        {fone, "98765", "9876-5   "},
        {fone, "98765-", "98765-    "},
        {fone, "9876512345", "98765-1234"},
        {fone, "98a765x1234", "98765-1234"},
        {fone, "a1b2", "12  -    "},
        {fone, "", "    -    "},
        {placa, "BRA2E19", "BRA2E19"},
        {placa, "bra2e19", "BRA2E19"},
        {placa, "ABC1234", "ABC-1234"},
        {placa, "abc-1234", "ABC-1234"},
        {placa, "BRA2E", "BRA2E  "},
        {placa, "BRA2E199", "BRA2E19"},
        {placa, "ABC12345", "ABC-1234"},
        {placa, "BR2A", "BRA-    "},
        {placa, "ABCD123", "ABC-123 "},
        {placa, "BRA2EE9", "BRA2E9 "},
        {placa, "", "   -    "},
    };
    for (const auto &c : casos) {
        CampoMascara campo(c.mascara);
        campo.setTexto(QStringLiteral("99999999999999"));
        digitar(campo, QString::fromUtf8(c.digitado));
        if (QString::fromUtf8(c.digitado).isEmpty()) QTest::keyClick(&campo, Qt::Key_Backspace);
        EXPECT_EQ(campo.texto(), QString::fromUtf8(c.texto))
            << c.mascara.toStdString() << " digitado '" << c.digitado << "'";
    }

    // O que o programa põe (registro lido, outra tela) entra inteiro.
    const Caso postos[] = {
        {fone, "98765-1234", "98765-1234"}, {fone, "987651234", "98765-1234"}, {fone, "3210-4567", "3210-4567"},
        {fone, "32104567", "3210-4567"},    {placa, "BRA2E19", "BRA2E19"},     {placa, "bra2e19", "BRA2E19"},
        {placa, "ABC-1234", "ABC-1234"},    {fone, "", "    -    "},           {placa, "", "   -    "},
    };
    for (const auto &c : postos) {
        CampoMascara campo(c.mascara);
        // The long phone form set first must not stick. "3210-4567" put afterwards goes back to
        // the short form.
        campo.setTexto(QStringLiteral("98765-4321"));
        campo.setTexto(QString::fromUtf8(c.digitado));
        EXPECT_EQ(campo.texto(), QString::fromUtf8(c.texto)) << c.mascara.toStdString() << " posto '" << c.digitado << "'";
    }
}

// Apagado tudo, o campo volta ao texto vazio de sempre (os testes de campos
// em branco comparam com ele).
TEST(CampoMascara, DuasFormasApagadasVoltamAoVazio)
{
    CampoMascara fone(campos::MascaraTelefone());
    digitar(fone, QStringLiteral("987651234"));
    ASSERT_EQ(fone.texto(), QStringLiteral("98765-1234"));
    QTest::keyClick(&fone, Qt::Key_Backspace);
    // Blanking one digit keeps the long layout: "98765-123 ".
    EXPECT_EQ(fone.texto(), QStringLiteral("98765-123 "));
    fone.selectAll();
    QTest::keyClick(&fone, Qt::Key_Delete);
    // Clearing everything returns to the short-form empty text, which is the value that vazio()
    // and the blank-field checks compare against.
    EXPECT_EQ(fone.texto(), QStringLiteral("    -    "));
    EXPECT_TRUE(fone.vazio());

    CampoMascara placa(campos::MascaraPlaca());
    digitar(placa, QStringLiteral("BRA2E19"));
    // There is one Backspace for each of the seven characters of "BRA2E19", a form without a dash.
    // The field then ends on the old-form empty text.
    for (int i = 0; i < 7; ++i) QTest::keyClick(&placa, Qt::Key_Backspace);
    EXPECT_EQ(placa.texto(), QStringLiteral("   -    "));
    EXPECT_TRUE(placa.vazio());
    // E a placa antiga digitada depois entra na forma antiga.
    digitar(placa, QStringLiteral("ABC1234"));
    EXPECT_EQ(placa.texto(), QStringLiteral("ABC-1234"));
}
