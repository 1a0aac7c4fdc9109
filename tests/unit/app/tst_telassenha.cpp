// As telas da senha de acesso com a senha certa: a da exclusão de faturas
// guarda a senha até o "Sim"; as outras a limpam como sempre.
#include "programamontado.h"
#include "common/senhaacesso.h"
#include "app/tarvelisco000_0.h"

using TelasSenha = ProgramaMontado;

// Depois da senha certa, "Não" não muda nada: a senha fica, e o próximo
// "&Confirmar" pergunta de novo; só o "Sim" exclui e limpa.
TEST_F(TelasSenha, NaoNaExclusaoDeFaturaGuardaASenha)
{
    senhaacesso::gravar(u("ABC"));
    Tela *emissao = abrir("TTarvelisco0051_0");
    ASSERT_TRUE(emissao);
    clicar(emissao, "Btn_Novo");
    digitar(emissao, "Edcod", "1");
    digitar(emissao, "Edvalor", "100");
    escrever(emissao, "Edqtd", "2");
    digitar(emissao, "Edmat", "NF1");
    clicar(emissao, "Btn_Gerar");
    clicar(emissao, "Btn_Gravar");
    ASSERT_EQ(contar(u("tbdupfat")), 2);
    ASSERT_EQ(caixas.textos().join(u("|")).toStdString(), "");

    clicar(emissao, "Btn_Excluir");
    auto *senha = qobject_cast<Tela *>(telas::buscar(u("TTarvelisco0051_3")));
    ASSERT_TRUE(senha && senha->isVisible());
    digitar(senha, "Edsenha", "abc");
    const QString pergunta = u("Deseja excluir esta(s) duplicata(s)/fatura(s) emitidas?");

    caixas.respostas.enqueue(msg::Resposta::Nao);
    clicar(senha, "Btn_Confirmar");
    EXPECT_EQ(caixas.textos(), QStringList{pergunta});
    EXPECT_EQ(controle(senha, "Edsenha")->text(), u("ABC"));
    EXPECT_TRUE(senha->isVisible());
    EXPECT_EQ(contar(u("tbdupfat")), 2);

    caixas.vistas.clear();
    caixas.respostas.enqueue(msg::Resposta::Sim);
    clicar(senha, "Btn_Confirmar");
    EXPECT_EQ(caixas.textos(), QStringList{pergunta});
    EXPECT_EQ(controle(senha, "Edsenha")->text(), QString());
    EXPECT_FALSE(senha->isVisible());
    EXPECT_EQ(contar(u("tbdupfat")), 0);
}

// As telas de parâmetros: a senha certa abre a tela protegida e o campo
// fica vazio para a próxima vez.
TEST_F(TelasSenha, OutrasTelasLimpamASenhaCerta)
{
    senhaacesso::gravar(u("ABC"));
    for (const char *classe : {"TTarvelisco0014_01", "TTarvelisco0014_02", "TTarvelisco0014_03", "TTarvelisco0014_04"}) {
        SCOPED_TRACE(classe);
        Tela *tela = abrir(classe);
        ASSERT_TRUE(tela);
        digitar(tela, "Edsenha", "abc");
        clicar(tela, "Btn_Confirmar");
        EXPECT_EQ(controle(tela, "Edsenha")->text(), QString());
        EXPECT_FALSE(caixas.textos().contains(u("Senha digitada está incorreta.")));
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != static_cast<QWidget *>(programa->principal())) w->close();
    }
}
