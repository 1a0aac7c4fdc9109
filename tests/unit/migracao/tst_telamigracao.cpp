// A tela "Migração Completa": senha de acesso, escolha da pasta, pergunta
// antes de substituir, janela de progresso com "Cancelar" e a mensagem final.
#include "apoio.h"
#include "common/senhaacesso.h"
#include "registers/tarvelisco0014_06.h"
#include "versaoanterior.h"

#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>

namespace {

class TelaMigracao : public AmbienteCadastro {
protected:
    void SetUp() override
    {
        AmbienteCadastro::SetUp();
        ASSERT_TRUE(antiga.isValid());
        ASSERT_TRUE(versaoanterior::gravarTodas(antiga.path()));
        senhaacesso::gravar("SEGREDO");
        tela = std::make_unique<TTarvelisco0014_06>();
        progresso = std::make_unique<TTarvelisco0014_061>();
        // Each positive bar value records the table name shown at that moment, so `andamento`
        // lists the tables that actually advanced; a bar reset to 0 adds nothing.
        QObject::connect(progresso->Ed_Bar, &QProgressBar::valueChanged, [this](int v) {
            if (v > 0) andamento.append(progresso->Lb_Tabela->text());
        });
    }
    void TearDown() override
    {
        // Both windows are destroyed before the base teardown runs.
        tela.reset();
        progresso.reset();
        AmbienteCadastro::TearDown();
    }

    // Shows the screen, clears it and types the password before clicking Confirmar; any folder
    // choice or yes/no answer the flow asks for is taken from `caixas.pastas` and `respostas`, so
    // tests queue them before calling this.
    void confirmarSenha(const QString &s)
    {
        tela->exibir();
        tela->limparEFocar();
        tela->Edsenha->setText(s);
        clicar(tela->Btn_Confirmar);
    }

    QTemporaryDir antiga;
    std::unique_ptr<TTarvelisco0014_06> tela;
    std::unique_ptr<TTarvelisco0014_061> progresso;
    QStringList andamento;  // tabela mostrada a cada avanço da barra
};

TEST_F(TelaMigracao, SenhaCertaEPastaEscolhidaMigramTudoComProgresso)
{
    // The folder is queued up front because it is only requested after the password is accepted.
    caixas.pastas.enqueue(antiga.path());
    confirmarSenha("SEGREDO");
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("Migração concluída com sucesso.\n\n")) << mensagens[0].toStdString();
    // The summary row shows label, old file, records read, records written and status, separated
    // by runs of spaces: here 12 read and 12 written.
    EXPECT_TRUE(mensagens[0].contains(QRegularExpression("Ordens de serviço +tbordem\\.db +12 +12 +ok")))
        << mensagens[0].toStdString();
    EXPECT_EQ(caixas.vistas[0].icone, msg::Icone::Informacao);
    EXPECT_EQ(contar("tbordem"), 12);
    EXPECT_EQ(contar("tblancamento"), 12);
    EXPECT_TRUE(andamento.contains("Clientes"));
    EXPECT_TRUE(andamento.contains("Ordens de serviço"));
    EXPECT_FALSE(progresso->isVisible());
    EXPECT_FALSE(tela->isVisible());
}

TEST_F(TelaMigracao, SenhaErradaOuPastaAbandonadaNaoMudamNada)
{
    caixas.pastas.enqueue(antiga.path());
    confirmarSenha("ERRADA");
    EXPECT_EQ(mensagens, QStringList{"Senha digitada está incorreta."});
    // The queued folder is still there, so a wrong password stops before the folder dialog.
    EXPECT_EQ(caixas.pastas.size(), 1);  // a pasta nem foi pedida

    // With the queue emptied no folder is supplied; the test expects no message at all and no rows
    // copied.
    caixas.pastas.clear();
    mensagens.clear();
    confirmarSenha("SEGREDO");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(contar("tbclientes"), 0);
    EXPECT_FALSE(tela->isVisible());
}

// Várias tabelas com movimento: a pergunta as enumera como o comando ("a, b e c").
TEST_F(TelaMigracao, PerguntaEnumeraAsTabelasComMovimento)
{
    incluir("tbordem", {{"COMANDA", "0000009999"}});
    incluir("tbrecibo", {{"RECIBO", "0000000001"}});
    // An empty field map still adds one row, which is enough to count the table as having
    // movement.
    incluir("tblancamento", {});
    caixas.pastas.enqueue(antiga.path());
    // Answering Não to the replace question must leave the existing order untouched.
    respostas.enqueue(msg::Resposta::Nao);
    confirmarSenha("SEGREDO");
    ASSERT_FALSE(mensagens.isEmpty());
    EXPECT_TRUE(mensagens[0].contains("já tem ordens de serviço, recibos e lançamentos do caixa.\n"))
        << mensagens[0].toStdString();
    EXPECT_EQ(contar("tbordem"), 1);
}

TEST_F(TelaMigracao, BancoComOrdensPerguntaENaoDeixaComoEstava)
{
    incluir("tbordem", {{"COMANDA", "0000009999"}});
    caixas.pastas.enqueue(antiga.path());
    respostas.enqueue(msg::Resposta::Nao);
    confirmarSenha("SEGREDO");
    ASSERT_EQ(caixas.vistas.size(), 1);
    EXPECT_EQ(caixas.vistas[0].botoes, msg::Botoes::SimNao);
    // Não is the default button, so simply confirming the dialog does not replace anything.
    EXPECT_EQ(caixas.vistas[0].padrao, msg::Resposta::Nao);
    EXPECT_TRUE(mensagens[0].contains("já tem ordens de serviço")) << mensagens[0].toStdString();
    EXPECT_EQ(contar("tbordem"), 1);
    EXPECT_EQ(contar("tbclientes"), 0);

    mensagens.clear();
    caixas.pastas.enqueue(antiga.path());
    respostas.enqueue(msg::Resposta::Sim);
    confirmarSenha("SEGREDO");
    // The first message is the replace question and the second is the final report.
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_TRUE(mensagens[1].startsWith("Migração concluída com sucesso.")) << mensagens[1].toStdString();
    EXPECT_EQ(contar("tbordem"), 12);
    // Replacing empties the table first, so the order that existed only in the current database is
    // gone.
    EXPECT_EQ(campo("tbordem", "Comanda", "0000009999", "COMANDA"), "<sem registro>");
}

TEST_F(TelaMigracao, CancelarNaJanelaDeProgressoDesfazATabelaEPara)
{
    // Clicks Cancelar when the orders bar reaches 3. Clients, migrated earlier, keep their 12
    // rows; orders are rolled back to 0 and receipts, which come later, are never copied.
    QObject::connect(progresso->Ed_Bar, &QProgressBar::valueChanged, [this](int v) {
        if (progresso->Lb_Tabela->text() == "Ordens de serviço" && v == 3) clicar(progresso->Btn_Cancelar);
    });
    caixas.pastas.enqueue(antiga.path());
    confirmarSenha("SEGREDO");
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("Migração cancelada")) << mensagens[0].toStdString();
    // The cancelled table reports 12 records read and 0 written.
    EXPECT_TRUE(mensagens[0].contains(QRegularExpression("Ordens de serviço +tbordem\\.db +12 +0 +cancelada")))
        << mensagens[0].toStdString();
    EXPECT_EQ(contar("tbclientes"), 12);
    EXPECT_EQ(contar("tbordem"), 0);
    EXPECT_EQ(contar("tbrecibo"), 0);
    EXPECT_FALSE(progresso->isVisible());
}

}  // namespace
