// Tela de ordem sobre uma pasta de dados nova: gravação (incluir e regravar),
// exclusão só do número exato e o limite de linhas da observação.
#include "caixascapturadas.h"
#include "data/cursor.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "common/mensagens.h"
#include "common/senhaacesso.h"
#include "common/sessao.h"
#include "common/campomascara.h"
#include "service/tarvelisco0021_0.h"

#include <QComboBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Perguntas respondidas com Sim.
struct Caixas : CaixasCapturadas {
    // Any confirmation the screen asks for gets Sim, so prompts never block a test; their texts
    // are still captured, which is how tests check that nothing, or exactly one message, was
    // shown.
    Caixas() { respostaPadrao = msg::Resposta::Sim; }
};

// Each test runs on empty tables in its own temporary folder, so order numbers always start from
// 0000000001.
class TelaOrdem : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data module must exist and be registered as the access source before the screen is
        // built.
        dm = std::make_unique<TDataModule1>(pasta.path());
        acesso::definirFonte(dm.get());
        tela = std::make_unique<TTarvelisco0021_0>();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the screen goes first while its data source
        // is still registered, then the source is cleared, then the module is released.
        tela.reset();
        acesso::definirFonte(nullptr);
        dm.reset();
    }
    QString campo(const QString &comanda, const QString &nome)
    {
        // A new cursor on each call reads what was saved in tbordem, not what the screen shows; a
        // missing number yields "<sem ordem>", so the failed assertion shows a readable value.
        dados::Cursor c(dm->banco(), QStringLiteral("tbordem"));
        c.abrir();
        return c.localizarChave({comanda}) ? c.texto(nome) : QStringLiteral("<sem ordem>");
    }
    qint64 ordens()
    {
        dados::Cursor c(dm->banco(), QStringLiteral("tbordem"));
        c.abrir();
        return c.contar();
    }
    void definirImpressora(const QString &v)
    {
        dados::Cursor p(dm->banco(), QStringLiteral("tbsenha"));
        p.abrir();
        // An ASSERT inside a void helper ends only the helper, not the test, so the later lines
        // would run without the printer setting.
        ASSERT_TRUE(p.editar());
        p.definirTexto(QStringLiteral("IMPRESSORA"), v);
        p.gravar();
    }

    QTemporaryDir pasta;
    // Declared before tela, so the captured boxes outlive the screen whatever it shows while being
    // destroyed.
    Caixas caixas;
    std::unique_ptr<TDataModule1> dm;
    std::unique_ptr<TTarvelisco0021_0> tela;
};

TEST_F(TelaOrdem, GravarIncluiERegravaPeloNumero)
{
    tela->Btn_NovoClick();
    // On an empty table the first number is 1, zero-padded to ten digits.
    EXPECT_EQ(tela->Edcomanda->text(), QStringLiteral("0000000001"));
    tela->Edsolicit->setText(QStringLiteral("MARIA"));
    tela->Btn_GravarClick();
    EXPECT_EQ(ordens(), 1);
    EXPECT_EQ(campo("0000000001", "SOLICITANTE"), QStringLiteral("MARIA"));
    // A blank payment is stored as FATURADO.
    EXPECT_EQ(campo("0000000001", "PAGAMENTO"), QStringLiteral("FATURADO"));  // pagamento vazio
    EXPECT_TRUE(tela->Btn_Imprimir->isEnabled());
    EXPECT_FALSE(tela->Edsolicit->isEnabled());

    // O mesmo número gravado de novo regrava o registro, não inclui outro.
    tela->senhaCertaAlterar();
    // Saving the same number again must still leave one row, now with the new solicitant.
    tela->Edsolicit->setText(QStringLiteral("JOSE"));
    tela->Btn_GravarClick();
    EXPECT_EQ(ordens(), 1);
    EXPECT_EQ(campo("0000000001", "SOLICITANTE"), QStringLiteral("JOSE"));

    tela->Btn_NovoClick();
    EXPECT_EQ(tela->Edcomanda->text(), QStringLiteral("0000000002"));
    // No box appeared during the whole sequence.
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join('|').toStdString();
}

// O atendente é o usuário da sessão no momento da pergunta: ao limpar a tela
// e de novo ao gravar.
TEST_F(TelaOrdem, AtendenteVemDaSessao)
{
    QString usuario = QStringLiteral("ANA");
    // The lambda captures usuario by reference, so reassigning it below changes what the screen
    // reads at its next call: ANA on clearing, BETO on saving.
    sessao::definirFornecedorUsuario([&usuario] { return usuario; });
    tela->Btn_NovoClick();
    EXPECT_EQ(tela->Edatend->text(), QStringLiteral("ANA"));
    usuario = QStringLiteral("BETO");
    tela->Edsolicit->setText(QStringLiteral("MARIA"));
    tela->Btn_GravarClick();
    EXPECT_EQ(campo("0000000001", "ATENDENTE"), QStringLiteral("BETO"));
    // An empty provider leaves the attendant blank.
    sessao::definirFornecedorUsuario({});
    tela->Btn_NovoClick();
    EXPECT_EQ(tela->Edatend->text(), QString());
}

TEST_F(TelaOrdem, DataImpossivelNaoGravaNadaEAvisa)
{
    tela->Btn_NovoClick();
    // 31/02 is not a real date, so the save must be refused.
    tela->Eddata->setText(QStringLiteral("31/02/2026"));
    tela->Btn_GravarClick();
    EXPECT_EQ(ordens(), 0);
    ASSERT_EQ(caixas.textos().size(), 1);
    EXPECT_TRUE(tela->Btn_Gravar->isEnabled());  // continua em edição, nada perdido
}

// Exclusão e trava agem só sobre a ordem de número igual ao da tela.
TEST_F(TelaOrdem, ExcluirSoONumeroExato)
{
    tela->Btn_NovoClick();
    tela->Btn_GravarClick();  // 0000000001
    tela->Edcomanda->setText(QStringLiteral("0000000000"));
    EXPECT_FALSE(tela->excluirOrdem());
    // 0000000000 exists nowhere, so the saved 0000000001 must survive both deletion and the lock.
    EXPECT_EQ(caixas.textos().value(0), QStringLiteral("Ordem de serviço inexistente."));
    EXPECT_EQ(ordens(), 1);
    // Clearing the captured boxes makes value(0) below refer to the Alterar attempt only.
    caixas.vistas.clear();
    tela->Btn_AlterarClick();
    EXPECT_EQ(caixas.textos().value(0), QStringLiteral("Ordem de serviço inexistente."));
    EXPECT_TRUE(tela->OperacaoPendente.isEmpty());

    tela->Edcomanda->setText(QStringLiteral("0000000001"));
    EXPECT_TRUE(tela->excluirOrdem());
    EXPECT_EQ(ordens(), 0);
}

TEST_F(TelaOrdem, ObservacaoTemOitoLinhasParaJatoDeTintaEUmaParaMatricial)
{
    // The screen must be shown for focus and the simulated keys to reach Edobs.
    tela->show();
    tela->Btn_NovoClick();
    definirImpressora(QStringLiteral("True"));
    tela->Edobs->setFocus();
    // Seven Returns on an empty editor give 8 blocks, exactly the limit with IMPRESSORA True.
    for (int i = 0; i < 7; ++i) QTest::keyClick(tela->Edobs, Qt::Key_Return);  // 8 linhas
    EXPECT_EQ(tela->Edobs->document()->blockCount(), 8);
    EXPECT_TRUE(caixas.textos().isEmpty());
    QTest::keyClick(tela->Edobs, Qt::Key_A);
    QTest::keyClick(tela->Edobs, Qt::Key_Return);
    EXPECT_EQ(tela->Edobs->document()->blockCount(), 8);
    // At the limit both the letter and the Return raise the warning, hence 2; the block count
    // stays 8.
    EXPECT_EQ(caixas.textos().count(QStringLiteral("Excedido a quantidade maxima de linhas permitido.")), 2);
    QTest::keyClick(tela->Edobs, Qt::Key_Backspace);  // corrigir continua possível
    // Removing a line is never blocked: 8 becomes 7.
    EXPECT_EQ(tela->Edobs->document()->blockCount(), 7);

    definirImpressora(QStringLiteral("False"));
    tela->Edobs->clear();
    tela->Edobs->setFocus();
    // With IMPRESSORA False one line is the limit, so a Return on empty text keeps 1 block.
    QTest::keyClick(tela->Edobs, Qt::Key_Return);
    EXPECT_EQ(tela->Edobs->document()->blockCount(), 1);
}

}  // namespace
