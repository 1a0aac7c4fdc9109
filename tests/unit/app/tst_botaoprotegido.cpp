// Falha de dados no meio da ação de um botão: a mensagem aparece, nenhuma
// exceção escapa do clique e a tela segue usável. A tabela que a ação lê
// some do banco durante o clique (renomeada) e volta depois: o botão seguinte
// funciona de novo.
#include "data/bancodados.h"
#include "programamontado.h"

#include <QRadioButton>

using BotaoProtegido = ProgramaMontado;

TEST_F(BotaoProtegido, FalhaDeDadosViraMensagem)
{
    struct Caso {
        const char *tela;
        const char *tabela;  // fora do banco durante o clique
        std::function<void(QWidget *)> preparar;
        const char *botao;
        // Com a tabela de volta, a tela responde sem mensagem nenhuma.
        std::function<void(QWidget *)> depois;
    };
    auto marcarAVista = [](QWidget *t) { controle<QRadioButton>(t, "Rbavista")->setChecked(true); };
    auto novoDeNovo = [](QWidget *t) {
        if (auto *b = controle<QPushButton>(t, "Btn_Cancel"); b->isEnabled()) clicar(t, "Btn_Cancel");
        clicar(t, "Btn_Novo");
        EXPECT_TRUE(controle<QPushButton>(t, "Btn_Gravar")->isEnabled());
    };
    const Caso casos[] = {
        {"TTarvelisco0011_0", "tbclientes", [](QWidget *) {}, "Btn_Novo", novoDeNovo},
        {"TTarvelisco0022_0", "tbrecibo", [](QWidget *) {}, "Btn_Novo", novoDeNovo},
        {"TTarvelisco0041_0", "tbordem", marcarAVista, "Btn_Imprimir",
         [](QWidget *t) {
             clicar(t, "Btn_Limpar");
             EXPECT_FALSE(controle<QRadioButton>(t, "Rbavista")->isChecked());
         }},
    };
    dados::BancoDados &banco = programa->dados()->banco();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tela);
        Tela *tela = abrir(c.tela);
        ASSERT_TRUE(tela);
        c.preparar(tela);
        const QString tabela = u(c.tabela);
        banco.executar(QStringLiteral("ALTER TABLE %1 RENAME TO fora_%1").arg(tabela));
        caixas.vistas.clear();
        clicar(tela, c.botao);
        banco.executar(QStringLiteral("ALTER TABLE fora_%1 RENAME TO %1").arg(tabela));
        ASSERT_EQ(caixas.vistas.size(), 1);
        EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Erro);
        EXPECT_FALSE(caixas.vistas[0].texto.isEmpty());
        EXPECT_TRUE(tela->isVisible());
        caixas.vistas.clear();
        c.depois(tela);
        EXPECT_EQ(caixas.textos(), QStringList());
        if (auto *b = controle<QPushButton>(tela, "Btn_Cancel"); b->isEnabled()) b->click();
        tela->close();
    }
}

// O código de lançamento digitado e ainda com o foco: o "&Imprimir" roda a
// saída do campo, que recusa o código, e o relatório não segue.
TEST_F(BotaoProtegido, CodigoDeLancamentoRecusadoAntesDeImprimir)
{
    Tela *tela = abrir("TTarvelisco004c_0");
    ASSERT_TRUE(tela);
    QTest::mouseClick(controle<QRadioButton>(tela, "Edlanc"), Qt::LeftButton);
    digitar(tela, "Edcod", "9");
    ASSERT_TRUE(controle(tela, "Edcod")->hasFocus());
    caixas.vistas.clear();
    clicar(tela, "Btn_Imprimir");
    EXPECT_EQ(caixas.textos(), QStringList{u("Código do lançamento inexistente.")});
    EXPECT_FALSE(telas::buscar(u("TTarvelisco004c_1"))->isVisible());
    EXPECT_TRUE(controle(tela, "Edcod")->hasFocus());
    tela->close();
}
