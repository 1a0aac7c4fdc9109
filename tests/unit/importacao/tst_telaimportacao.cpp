/*
 * Tests the import screen TTarvelisco0014_03 and its progress window TTarvelisco0014_031 against
 * old Paradox tables written to $HOME/Tarvelisco. The fixture points HOME at a temporary folder
 * and stores the access password "SEGREDO". It also records every value the progress bar takes.
 * Each test writes the old tables (250 clients, 1 motorcyclist, 2 expenses) when it needs them,
 * types a password, and starts the import with the confirm button or by leaving the password
 * field. It then checks the messages shown, the row counts in the current database and which
 * windows stay visible.
 */
#include "apoio.h"
#include "escritorparadox.h"
#include "common/senhaacesso.h"
#include "registers/tarvelisco0014_03.h"

#include <QDir>
#include <QProgressBar>

using namespace paradoxteste;

namespace {

// A tela de importação com a pasta pessoal numa pasta temporária: a pasta
// antiga (sem alias registrado) é $HOME/Tarvelisco.
class TelaImportacao : public AmbienteCadastro {
protected:
    void SetUp() override
    {
        // The base environment is set up first; the messages, row counts and clicks used below
        // come from it.
        AmbienteCadastro::SetUp();
        ASSERT_TRUE(casa.isValid());
        // The real HOME is kept so TearDown can put it back; every later step of the test sees
        // only the temporary folder.
        homeAntes = qgetenv("HOME");
        qputenv("HOME", casa.path().toLocal8Bit());
        antiga = QDir(casa.path()).filePath("Tarvelisco");
        // This is the password the tests type as correct; any other text, such as "ERRADA", counts
        // as a wrong attempt.
        senhaacesso::gravar("SEGREDO");
        tela = std::make_unique<TTarvelisco0014_03>();
        progresso = std::make_unique<TTarvelisco0014_031>();
        // Every value the bar passes through is appended, so a test can check intermediate
        // positions and not only the final value, which is reset to zero.
        QObject::connect(progresso->Ed_Bar, &QProgressBar::valueChanged,
                         [this](int v) { valores.append(v); });
    }
    void TearDown() override
    {
        // The screens are destroyed while HOME still points at the temporary folder; HOME is
        // restored only after that, just before the base teardown.
        tela.reset();
        progresso.reset();
        qputenv("HOME", homeAntes);
        AmbienteCadastro::TearDown();
    }

    void criarTabelasAntigas()
    {
        ASSERT_TRUE(QDir().mkpath(antiga));
        QVector<QStringList> clientes;
        // Client codes are zero-padded to six digits, for example 7 becomes "000007", so 250 rows
        // give the codes "000001" to "000250".
        for (int i = 1; i <= 250; ++i)
            clientes << cliente(QString::number(i).rightJustified(6, '0'), QStringLiteral("CLIENTE %1").arg(i), "10",
                                "01/02/2003");
        // The three files use different letter cases in their names and extensions; the successful
        // test expects all three to be imported, so the import must find each of these spellings.
        ASSERT_TRUE(escrever(QDir(antiga).filePath("tbclientes.db"), camposClientes(), clientes));
        ASSERT_TRUE(escrever(QDir(antiga).filePath("TBMOTOCICLISTA.DB"), camposMotociclistas(),
                             {motociclista("000001", "MOTOBOY")}));
        // The second expense has an empty date and an accented description, and the success test
        // reads "PEDÁGIO" back unchanged.
        ASSERT_TRUE(escrever(QDir(antiga).filePath("tbdespesa.DB"), camposDespesas(),
                             {{"000001", "GASOLINA", "01/01/2001"}, {"000002", "PEDÁGIO", ""}}));
    }

    void digitarSenha(const QString &s)
    {
        // The field is cleared and focused before the text is set, so the typed password replaces
        // anything left from a previous attempt.
        tela->limparEFocar();
        tela->Edsenha->setText(s);
    }

    QTemporaryDir casa;
    QByteArray homeAntes;
    QString antiga;
    std::unique_ptr<TTarvelisco0014_03> tela;
    std::unique_ptr<TTarvelisco0014_031> progresso;
    QVector<int> valores;
};

// The old tables exist here, so the refusal can only come from the password: one message, the
// failure counter at 1, nothing imported and the screen still open.
TEST_F(TelaImportacao, SenhaErradaNaoImporta)
{
    criarTabelasAntigas();
    tela->exibir();
    digitarSenha("ERRADA");
    clicar(tela->Btn_Confirmar);
    EXPECT_EQ(mensagens, QStringList{"Senha digitada está incorreta."});
    EXPECT_EQ(tela->falhasSenha(), 1);
    EXPECT_EQ(contar("tbclientes"), 0);
    EXPECT_TRUE(tela->isVisible());
}

// No old tables are written, so $HOME/Tarvelisco does not exist. Even with the right password the
// screen only warns, closes and clears the password field.
TEST_F(TelaImportacao, SemDadosAntigosAvisaEFecha)
{
    tela->exibir();
    digitarSenha("SEGREDO");
    clicar(tela->Btn_Confirmar);
    EXPECT_EQ(mensagens, QStringList{"Importação de dados não pode ser realizada, pois não existe nenhum dados para "
                                     "ser importado."});
    EXPECT_FALSE(tela->isVisible());
    EXPECT_TRUE(tela->Edsenha->text().isEmpty());
}

// Leaving the password field starts the import in the same way as the confirm button.
TEST_F(TelaImportacao, SairDaSenhaImportaAsTresTabelasComProgresso)
{
    criarTabelasAntigas();
    mostrar(tela.get());
    digitarSenha("SEGREDO");
    campos::sair(tela->Edsenha);
    EXPECT_EQ(mensagens, QStringList{"Importação concluída com sucesso."});
    EXPECT_EQ(contar("tbclientes"), 250);
    EXPECT_EQ(contar("tbmotociclista"), 1);
    EXPECT_EQ(contar("tbdespesa"), 2);
    EXPECT_EQ(campo("tbdespesa", "Cod", "000002", "DESPESA"), "PEDÁGIO");
    // A barra andou até o fim da tabela de clientes e voltou a zero.
    EXPECT_TRUE(valores.contains(124));
    // 250 is the number of client rows, so the bar reached the end of that table before being
    // reset.
    EXPECT_TRUE(valores.contains(250));
    EXPECT_EQ(progresso->Ed_Bar->value(), 0);
    EXPECT_FALSE(progresso->isVisible());
    // During the import the title shows the table being read (see the cancel test); afterwards it
    // is back to the fixed title.
    EXPECT_EQ(progresso->windowTitle(), "Importação de Dados");
    EXPECT_FALSE(tela->isVisible());
    EXPECT_TRUE(tela->Edsenha->text().isEmpty());
}

// A motorcyclist file that breaks partway through must stop the import and report the file instead
// of reporting success.
TEST_F(TelaImportacao, FalhaNumArquivoParaSemDizerSucesso)
{
    criarTabelasAntigas();
    // The table is rewritten with 300 rows and then cut to half its size, so reading fails in the
    // middle of the file and not at its start.
    ASSERT_TRUE(escrever(QDir(antiga).filePath("TBMOTOCICLISTA.DB"), camposMotociclistas(),
                         QVector<QStringList>(300, QStringList{"000001"})));
    QFile f(QDir(antiga).filePath("TBMOTOCICLISTA.DB"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() / 2);
    f.close();
    tela->exibir();
    digitarSenha("SEGREDO");
    clicar(tela->Btn_Confirmar);
    // Exactly one message is shown, and it names the broken file and says the import was
    // interrupted.
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].contains(QDir(antiga).filePath("TBMOTOCICLISTA.DB"))) << mensagens[0].toStdString();
    EXPECT_TRUE(mensagens[0].contains("A importação foi interrompida")) << mensagens[0].toStdString();
    // Os clientes, anteriores à falha, ficam; as despesas, depois dela, não entram.
    EXPECT_EQ(contar("tbclientes"), 250);
    // None of the motorcyclist rows read before the break are kept, and the expenses table, which
    // comes after it, is never imported.
    EXPECT_EQ(contar("tbmotociclista"), 0);
    EXPECT_EQ(contar("tbdespesa"), 0);
    EXPECT_FALSE(progresso->isVisible());
}

// "Cancelar" no meio de uma tabela desfaz a importação inteira, também as
// tabelas já copiadas antes dela: os cadastros ficam como estavam.
TEST_F(TelaImportacao, CancelarDesfazAImportacaoInteira)
{
    // Each case names the progress window title at the moment of the click and the bar value that
    // triggers it: cancel at client 100, then at motorcyclist 150 of 300.
    const struct {
        const char *tabela;  // título da janela quando o clique vem
        int registro;
    } casos[] = {{"Importando os dados dos clientes.", 100}, {"Importando os dados dos motociclistas.", 150}};
    // Each case clears the recorded messages and dialogs and rewrites the old tables, so it does
    // not depend on what the previous case left.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tabela);
        mensagens.clear();
        caixas.vistas.clear();
        criarTabelasAntigas();
        QVector<QStringList> motos;
        for (int i = 1; i <= 300; ++i)
            motos << motociclista(QString::number(i).rightJustified(6, '0'), QStringLiteral("MOTOBOY %1").arg(i));
        ASSERT_TRUE(escrever(QDir(antiga).filePath("TBMOTOCICLISTA.DB"), camposMotociclistas(), motos));
        // Only the first case inserts the "today" rows. When the previous cancel has rolled back
        // correctly, exactly these rows remain, and the guard stops them being inserted twice.
        if (contar("tbclientes") == 0) {
            incluir("tbclientes", {{"CODCLI", "000001"}, {"RAZAOSOCIAL", "CLIENTE DE HOJE"}});
            incluir("tbmotociclista", {{"COD", "000001"}, {"NOME", "MOTOBOY DE HOJE"}});
        }
        // Cancel is clicked from inside the bar's signal handler, that is while the import loop is
        // still running, and only when both the title and the value match the case.
        auto clique = QObject::connect(progresso->Ed_Bar, &QProgressBar::valueChanged, [&](int v) {
            if (progresso->windowTitle() == QString::fromUtf8(c.tabela) && v == c.registro)
                clicar(progresso->Btn_Cancelar);
        });
        tela->exibir();
        digitarSenha("SEGREDO");
        clicar(tela->Btn_Confirmar);
        // The handler captures the loop variable by reference, so it is disconnected before the
        // next case; otherwise two handlers would fire.
        QObject::disconnect(clique);
        // Rollback covers the tables copied before the cancel too: the destination keeps only the
        // rows inserted before the import, and no expenses.
        EXPECT_EQ(mensagens, QStringList{"Operação cancelada."});
        EXPECT_EQ(contar("tbclientes"), 1);
        EXPECT_EQ(campo("tbclientes", "CodCli", "000001", "RAZAOSOCIAL"), "CLIENTE DE HOJE");
        EXPECT_EQ(contar("tbmotociclista"), 1);
        EXPECT_EQ(campo("tbmotociclista", "Cod", "000001", "NOME"), "MOTOBOY DE HOJE");
        EXPECT_EQ(contar("tbdespesa"), 0);
        EXPECT_FALSE(progresso->isVisible());
        EXPECT_EQ(progresso->windowTitle(), "Importação de Dados");
        EXPECT_FALSE(tela->isVisible());
    }
}

}  // namespace
