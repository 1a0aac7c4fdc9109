// Diálogos de pesquisa dos cadastros e o roteamento da escolha.
#include "apoio.h"
#include "common/pesquisacadastros.h"
#include "common/pesquisarotas.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

using pesquisa::DialogoPesquisa;
using Campos = QList<QPair<QString, QString>>;

namespace {

// Turns a UTF-8 literal into a QString, so accented texts such as "Código" or "Situação" compare
// equal to what the widgets show.
QString u(const char *s) { return QString::fromUtf8(s); }

// Builds one tbclientes record as field/text pairs for incluir. NOMEFAN is the first five
// characters of the razão social, so "SIGMA SA" gives "SIGMA" and "SIMOES ME" gives "SIMOE", which
// the nome fantasia search expects. VALOR and DATA go in as text with a decimal comma and as
// dd/MM/yyyy, and situacao is "ATIVO" unless a case asks for a blocked record.
Campos cliente(const char *cod, const char *razao, const char *cnpj, const char *situacao = "ATIVO")
{
    return {{u("CODCLI"), u(cod)},
            {u("RAZAOSOCIAL"), u(razao)},
            {u("CNPJ"), u(cnpj)},
            {u("NOMEFAN"), u(razao).left(5)},
            {u("SITUACAO"), u(situacao)},
            {u("VALOR"), u("12,5")},
            {u("DATA"), u("31/12/2007")}};
}

// Same shape for tbmotociclista; only the situation varies between records.
Campos motociclista(const char *cod, const char *nome, const char *cpf, const char *situacao = "ATIVO")
{
    return {{u("COD"), u(cod)}, {u("NOME"), u(nome)}, {u("CPF"), u(cpf)}, {u("SITUACAO"), u(situacao)}};
}

// A despesa has only its code and description; every other column keeps whatever the cursor gives
// a new record.
Campos despesa(const char *cod, const char *desc) { return {{u("COD"), u(cod)}, {u("DESPESA"), u(desc)}}; }

// Tela de quem chama: campos simples que a rota preenche.
struct TelaChamadora : QWidget {
    // The edits are children of the widget and go away with it. Route callbacks write into codigo
    // and nome, and proximo is the control a route may ask to focus after an accepted return.
    QLineEdit *codigo = new QLineEdit(this);
    QLineEdit *nome = new QLineEdit(this);
    QLineEdit *proximo = new QLineEdit(this);
    // Counts calls of the route callback: 0 proves a refusal never reached the screen, 1 that an
    // acceptance reached it once.
    int copias = 0;
    TelaChamadora()
    {
        // A real layout, so the screen can be shown and become the active window in the return
        // test.
        auto *l = new QVBoxLayout(this);
        l->addWidget(codigo);
        l->addWidget(nome);
        l->addWidget(proximo);
    }
};

}  // namespace

// Fixture with a small fixed data set in which each index gives a different order, so a search in
// the wrong order shows up as a wrong record.
class Pesquisa : public AmbientePesquisa {
protected:
    void SetUp() override
    {
        AmbientePesquisa::SetUp();
        // Inserted out of alphabetical order. Razão social order is ALFA, SIGMA, SILVA, SIMOES,
        // ZETA; CNPJ order starts with 000005; 000004 is the only blocked client.
        incluir(u("tbclientes"), {cliente("000001", "ZETA COMERCIO", "33.000.000/0001-00"),
                                  cliente("000002", "SILVA & CIA", "11.000.000/0001-00"),
                                  cliente("000003", "ALFA LTDA", "22.000.000/0001-00"),
                                  cliente("000004", "SIGMA SA", "44.000.000/0001-00", "BLOQUEADO"),
                                  cliente("000005", "SIMOES ME", "05.000.000/0001-00")});
        // By name the order is ANA, JOAO, PEDRO, and by CPF JOAO (000003) comes first; ANA
        // (000002) is the only blocked motociclista.
        incluir(u("tbmotociclista"), {motociclista("000001", "PEDRO", "222.222.222-22"),
                                      motociclista("000002", "ANA", "333.333.333-33", "BLOQUEADO"),
                                      motociclista("000003", "JOAO", "111.111.111-11")});
        // By description the order is ALMOCO (000002), GASOLINA, MANUTENCAO, so ordering by
        // description differs from ordering by code.
        incluir(u("tbdespesa"), {despesa("000001", "GASOLINA"), despesa("000002", "ALMOCO"),
                                 despesa("000003", "MANUTENCAO")});
    }

    void TearDown() override
    {
        // Removes the route for every dialog class and every key used here, so no route pointing
        // at a TelaChamadora that no longer exists is found by the next test. This runs before the
        // base TearDown clears the data source.
        for (const char *c : {"clientes", "ordem_servico", "recibo", "entrada", "motociclista", "entrada_despesa",
                              "mot_fixo", "despesa"})
            for (const char *d : {"TTarvelisco0011_1", "TTarvelisco0012_1", "TTarvelisco0013_1"})
                pesquisa::removerRota(u(d), u(c));
        AmbientePesquisa::TearDown();
    }

    // Maps a class name to a new dialog; any name other than the first two gives a
    // TTarvelisco0013_1.
    std::unique_ptr<DialogoPesquisa> criar(const QString &classe)
    {
        if (classe == QLatin1String("TTarvelisco0011_1")) return std::make_unique<TTarvelisco0011_1>();
        if (classe == QLatin1String("TTarvelisco0012_1")) return std::make_unique<TTarvelisco0012_1>();
        return std::make_unique<TTarvelisco0013_1>();
    }

    // O que a grade mostra na linha corrente, na coluna do campo.
    static QString naGrade(DialogoPesquisa &d, const QString &campo)
    {
        // Finds the model column of the field and reads the cell in the grid's current row. The
        // "<sem coluna>" text makes an assertion fail with a readable value when the dialog has no
        // such column.
        const auto &cols = d.modelo().colunas();
        for (int c = 0; c < cols.size(); ++c)
            if (cols[c].campo == campo)
                return d.modelo().index(d.DBGrid1->currentIndex().row(), c).data().toString();
        return u("<sem coluna>");
    }

    static void clicarLinha(DialogoPesquisa &d, int linha)
    {
        // Clicks the centre of the row's first cell, in viewport coordinates, so the grid's own
        // mouse handling moves the current row and the cursor.
        const QRect r = d.DBGrid1->visualRect(d.modelo().index(linha, 0));
        QTest::mouseClick(d.DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Abre pela chave e procura o texto na ordem do botão dado.
    static void procurar(DialogoPesquisa &d, const QString &chave, const QString &radio, const QString &texto)
    {
        // Opening first resets the dialog to its first option. The radio is clicked only when it
        // is not yet checked, since clicking a checked button does not reopen the order. An empty
        // texto types nothing, which leaves the grid on the first record.
        pesquisa::AbrirPesquisa(&d, chave);
        if (auto *rb = d.opcao(radio); rb && !rb->isChecked())
            QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(4, rb->height() / 2));  // sobre a bolinha
        QTest::keyClicks(d.Ed_Desc, texto);
    }
};

// Cada letra leva a grade ao primeiro registro igual ou seguinte ao texto
// digitado (em maiúsculas), na ordem do botão escolhido; apagar volta ao início.
TEST_F(Pesquisa, BuscaIncrementalEmCadaOrdem)
{
    // One keystroke group and the value the cursor must then show in the case's field.
    struct Passo {
        const char *tecla;  // acrescentada ao texto; "" apaga tudo
        const char *esperado;
    };
    struct Caso {
        const char *dialogo, *radio, *campo;
        std::vector<Passo> passos;
    } casos[] = {
        {"TTarvelisco0011_1", "Rbrazsoc", "RAZAOSOCIAL",
         {{"s", "SIGMA SA"}, {"i", "SIGMA SA"}, {"l", "SILVA & CIA"}, {"", "ALFA LTDA"}, {"z", "ZETA COMERCIO"},
          {"z", "ZETA COMERCIO"}}},
        {"TTarvelisco0011_1", "Rbcod", "CODCLI", {{"0", "000001"}, {"00004", "000004"}, {"9", "000005"}}},
        {"TTarvelisco0011_1", "Rbcnpj", "CNPJ", {{"1", "11.000.000/0001-00"}, {"", "05.000.000/0001-00"}, {"3", "33.000.000/0001-00"}}},
        {"TTarvelisco0011_1", "Rbnomefan", "NOMEFAN", {{"si", "SIGMA"}, {"m", "SIMOE"}}},
        {"TTarvelisco0012_1", "Rbnome", "NOME", {{"j", "JOAO"}, {"x", "PEDRO"}, {"", "ANA"}}},
        {"TTarvelisco0012_1", "Rbcpf", "CPF", {{"2", "222.222.222-22"}}},
        {"TTarvelisco0013_1", "Rbdesp", "DESPESA", {{"g", "GASOLINA"}, {"", "ALMOCO"}, {"m", "MANUTENCAO"}}},
        {"TTarvelisco0013_1", "Rbcod", "COD", {{"000002", "000002"}}},
    };
    // Each case gets a new dialog opened with the key "clientes", whichever dialog it is, since
    // the search itself does not depend on the key.
    for (const Caso &c : casos) {
        auto d = criar(u(c.dialogo));
        procurar(*d, u("clientes"), u(c.radio), QString());
        for (const Passo &p : c.passos) {
            SCOPED_TRACE(std::string(c.dialogo) + " " + c.radio + " +" + p.tecla);
            // A non-empty step is appended to the text. For example, in the code order "0" reaches
            // 000001, "000004" reaches 000004, and "0000049" sorts after every code, so the cursor
            // stays on the last one, 000005. Clearing the text goes back to the first record.
            if (*p.tecla) QTest::keyClicks(d->Ed_Desc, u(p.tecla));
            else d->Ed_Desc->clear();
            // The edit must hold only upper case even though the keys typed were lower case.
            EXPECT_EQ(d->Ed_Desc->text(), d->Ed_Desc->text().toUpper());
            EXPECT_EQ(d->cursor().texto(u(c.campo)), u(p.esperado));
            // Both the cursor and the grid row are checked, because the grid may only move when
            // the model follows the cursor.
            EXPECT_EQ(naGrade(*d, u(c.campo)), u(p.esperado)) << "a grade não acompanhou o cursor";
        }
    }
}

// Escolher um botão põe a ordem e o texto dele; a ativação volta ao primeiro.
TEST_F(Pesquisa, BotaoEscolheOrdemEPromptEAtivacaoVoltaAoPrimeiro)
{
    // primeiro is null where the seeded records leave the order's field empty, so no first code is
    // asserted for those orders.
    struct Caso {
        const char *dialogo, *radio, *prompt, *ordem, *primeiro;
    } casos[] = {
        {"TTarvelisco0011_1", "Rbrazsoc", "Digite a razão social do cliente ou sequência :", "RAZAOSOCIAL", "000003"},
        {"TTarvelisco0011_1", "Rbcod", "Digite o código do cliente ou sequência :", "CODCLI", "000001"},
        {"TTarvelisco0011_1", "Rbcnpj", "Digite o número do CNPJ do cliente ou sequência :", "CNPJ", "000005"},
        {"TTarvelisco0011_1", "Rbinscrest",
         "Digite o número da inscrição estadual ou R.G. do cliente ou sequência :", "INSCREST", nullptr},
        {"TTarvelisco0011_1", "Rbcontac", "Digite o número da conta corrente do cliente ou sequência :", "CONTAC",
         nullptr},
        {"TTarvelisco0011_1", "Rbnomefan", "Digite o nome fantasia do cliente ou sequência :", "NOMEFAN", "000003"},
        {"TTarvelisco0011_1", "Rbend1", "Digite o endereço administrativo do cliente ou sequência :", "ENDERECO1",
         nullptr},
        {"TTarvelisco0011_1", "Rbend2", "Digite o endereço de faturamento do cliente ou sequência :", "ENDERECO2",
         nullptr},
        {"TTarvelisco0011_1", "Rbfone1", "Digite o número do telefone administrativo do cliente ou sequência :",
         "TELEFONE1_1", nullptr},
        {"TTarvelisco0011_1", "Rbfone2", "Digite o número do telefone de faturamento do cliente ou sequência :",
         "TELEFONE2_1", nullptr},
        {"TTarvelisco0012_1", "Rbnome", "Digite o nome do motociclista ou sequência :", "NOME", "000002"},
        {"TTarvelisco0012_1", "Rbcod", "Digite o código do motociclista ou sequência :", "COD", "000001"},
        {"TTarvelisco0012_1", "Rbcpf", "Digite o número do CPF do motociclista ou sequência :", "CPF", "000003"},
        {"TTarvelisco0012_1", "Rbrg", "Digite o número do RG do motociclista ou sequência :", "RG", nullptr},
        {"TTarvelisco0012_1", "Rbcat", "Digite a categoria do motociclista ou sequência :", "CATEGORIA", nullptr},
        {"TTarvelisco0012_1", "Rbcnh", "Digite o número do CNH do motociclista ou sequência :", "CNH", nullptr},
        {"TTarvelisco0012_1", "Rbend", "Digite o endereço do motociclista ou sequência :", "ENDERECO", nullptr},
        {"TTarvelisco0012_1", "Rbfone1", "Digite o número do primeiro telefone ou sequência :", "TELEFONE1", nullptr},
        {"TTarvelisco0012_1", "Rbfone2", "Digite o número do segundo telefone ou sequência :", "TELEFONE2", nullptr},
        {"TTarvelisco0013_1", "Rbdesp", "Digite descrição da despesa ou sequência :", "DESPESA", "000002"},
        {"TTarvelisco0013_1", "Rbcod", "Digite o código da despesa ou sequência :", "COD", "000001"},
    };
    // One dialog per class is kept across cases, so each click starts from the order the previous
    // case left.
    std::map<std::string, std::unique_ptr<DialogoPesquisa>> dialogos;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.dialogo) + " " + c.radio);
        auto &d = dialogos[c.dialogo];
        if (!d) {
            d = criar(u(c.dialogo));
            // Opened only once per class; later cases switch orders on the already open dialog.
            pesquisa::AbrirPesquisa(d.get(), u("qualquer"));
        }
        QRadioButton *rb = d->opcao(u(c.radio));
        ASSERT_NE(rb, nullptr);
        // Longe do início, para ver a reabertura (o botão já marcado não reabre).
        if (!rb->isChecked()) QTest::keyClicks(d->Ed_Desc, u("X"));
        QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(4, rb->height() / 2));
        EXPECT_TRUE(rb->isChecked());
        EXPECT_EQ(d->Label1->text(), u(c.prompt));
        EXPECT_EQ(d->cursor().ordem(), QStringList{u(c.ordem)});
        EXPECT_EQ(d->modelo().atual(), 0) << "a ordem nova começa no primeiro registro";
        // Clients are keyed by CODCLI, motociclistas and despesas by COD; the definition tells
        // which field the table has.
        const QString cod = d->cursor().def().campo(u("CODCLI")) ? u("CODCLI") : u("COD");
        if (c.primeiro) {
            EXPECT_EQ(d->cursor().texto(cod), u(c.primeiro));
        }
        // Cleared so the next case on the same dialog starts with no search text.
        d->Ed_Desc->clear();
    }
    for (auto &[classe, d] : dialogos) {
        SCOPED_TRACE(classe);
        // Reopening with another key must bring back the first option, with its prompt and its
        // index. It must also store the new key and empty the search text, whatever order was left
        // selected.
        pesquisa::AbrirPesquisa(d.get(), u("outra"));
        const pesquisa::Opcao &primeira = d->definicao().opcoes.first();
        EXPECT_TRUE(d->opcao(primeira.nome)->isChecked());
        EXPECT_EQ(d->Label1->text(), primeira.prompt);
        // Compared through resolverIndice, because the option holds an index name and the cursor
        // reports the resolved field list.
        EXPECT_EQ(d->cursor().ordem(), d->cursor().def().resolverIndice(primeira.indice));
        EXPECT_EQ(d->chave(), u("outra"));
        EXPECT_TRUE(d->Ed_Desc->text().isEmpty());
    }
}

TEST_F(Pesquisa, AparenciaComum)
{
    // A default-built despesa dialog, never opened, is enough to check the fixed texts and the
    // grid's columns.
    TTarvelisco0013_1 d;
    EXPECT_EQ(d.objectName(), u("TTarvelisco0013_1"));
    EXPECT_EQ(d.windowTitle(), u("Pesquisa de Despesas"));
    EXPECT_EQ(d.Btn_Cancel->text(), u("&Cancelar"));
    EXPECT_EQ(d.Btn_Cancel->toolTip(), u("Cancelar a operação"));
    EXPECT_EQ(d.Btn_Retornar->text(), u("&Retornar"));
    EXPECT_EQ(d.Btn_Retornar->toolTip(), u("Retornar ao menu"));
    EXPECT_EQ(d.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(d.opcao(u("Rbdesp"))->text(), u("Despesa"));
    EXPECT_EQ(d.opcao(u("Rbcod"))->text(), u("Código"));
    QStringList titulos;
    for (int c = 0; c < d.modelo().columnCount(); ++c)
        titulos.append(d.modelo().headerData(c, Qt::Horizontal).toString());
    // Columns follow the model's definition in this order, including Data.
    EXPECT_EQ(titulos, (QStringList{u("Código"), u("Despesa"), u("Data")}));
    // A temporary motociclista dialog, used only for one button text.
    EXPECT_EQ(TTarvelisco0012_1().opcao(u("Rbfone2"))->text(), u("2º Telefone "));
}

// Enter na busca anda para o próximo controle (a grade) sem mexer no texto.
TEST_F(Pesquisa, EnterNaBuscaAndaParaAGrade)
{
    TTarvelisco0013_1 d;
    pesquisa::AbrirPesquisa(&d, u("despesa"));
    // Focus is only reported reliably for the active window, hence the wait before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::keyClicks(d.Ed_Desc, u("ga"));
    // Return must move focus to the grid while leaving the typed text, already upper case, in
    // place.
    QTest::keyClick(d.Ed_Desc, Qt::Key_Return);
    EXPECT_EQ(d.Ed_Desc->text(), u("GA"));
    EXPECT_TRUE(d.DBGrid1->hasFocus());
}

// "&Retornar" entrega a linha escolhida na grade à tela registrada para a
// chave, fecha o diálogo e o cursor, mostra a tela e foca o próximo campo.
TEST_F(Pesquisa, RetornarEntregaALinhaEscolhidaPelaRota)
{
    TTarvelisco0011_1 d;
    TelaChamadora tela;
    // The template form registers for the dialog's class. The callback accepts by returning true,
    // and tela.proximo is the control to focus afterwards.
    pesquisa::registrarRota<TTarvelisco0011_1>(
        u("recibo"), &tela,
        [&](const dados::Cursor &r, DialogoPesquisa &) {
            ++tela.copias;
            tela.codigo->setText(r.texto(u("CODCLI")));
            tela.nome->setText(r.texto(u("RAZAOSOCIAL")));
            return true;
        },
        tela.proximo);

    pesquisa::AbrirPesquisa(&d, u("recibo"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    clicarLinha(d, 2);  // razão social: ALFA, SIGMA, SILVA, SIMOES, ZETA
    EXPECT_EQ(d.cursor().texto(u("RAZAOSOCIAL")), u("SILVA & CIA"));
    // Retornar passes the dialog's current record to the callback, so the click on row 2 decides
    // what reaches the screen.
    QTest::mouseClick(d.Btn_Retornar, Qt::LeftButton);

    EXPECT_EQ(tela.copias, 1);
    EXPECT_EQ(tela.codigo->text(), u("000002"));
    EXPECT_EQ(tela.nome->text(), u("SILVA & CIA"));
    EXPECT_FALSE(d.isVisible());
    // After an accepted return the dialog is hidden and its cursor closed, so nothing keeps
    // reading the table.
    EXPECT_FALSE(d.cursor().aberto());
    EXPECT_TRUE(tela.isVisible());
    // The calling screen must be shown and become active before its proximo edit can hold focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    EXPECT_TRUE(tela.proximo->hasFocus());
    EXPECT_TRUE(mensagens.isEmpty());
}

// Cliente e motociclista bloqueados: recusados com a mensagem da chave, o
// diálogo fica aberto no mesmo registro e a tela não é tocada. Os cadastros
// recebem o registro bloqueado normalmente.
TEST_F(Pesquisa, BloqueadoRecusadoConformeAChave)
{
    struct Caso {
        // A null message means the choice is accepted. A blocked record is refused only under the
        // keys listed with a message; the cadastro keys and unblocked records always pass.
        const char *dialogo, *chave, *radio, *busca, *mensagem;  // mensagem nula: aceito
    } casos[] = {
        {"TTarvelisco0011_1", "ordem_servico", "Rbrazsoc", "SIGMA", "Situação do Cliente BLOQUEADO."},
        {"TTarvelisco0011_1", "recibo", "Rbrazsoc", "SIGMA", "Situação do Cliente BLOQUEADO."},
        {"TTarvelisco0011_1", "entrada", "Rbcod", "000004", "Situação do Cliente BLOQUEADO."},
        {"TTarvelisco0011_1", "clientes", "Rbrazsoc", "SIGMA", nullptr},
        {"TTarvelisco0011_1", "ordem_servico", "Rbrazsoc", "SIL", nullptr},
        {"TTarvelisco0012_1", "ordem_servico", "Rbnome", "ANA", "Situação do Motoristarista BLOQUEADO."},
        {"TTarvelisco0012_1", "entrada_despesa", "Rbnome", "ANA", "Situação do Motoboy BLOQUEADO."},
        {"TTarvelisco0012_1", "mot_fixo", "Rbcod", "000002", "Situação do Motoboy BLOQUEADO."},
        {"TTarvelisco0012_1", "motociclista", "Rbnome", "ANA", nullptr},
        {"TTarvelisco0012_1", "entrada_despesa", "Rbnome", "J", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.dialogo) + " " + c.chave + " " + c.busca);
        // The captured list belongs to the fixture and builds up, so it is emptied for each case.
        mensagens.clear();
        auto d = criar(u(c.dialogo));
        // A new screen for each case, marked with "antes" to prove a refusal leaves it untouched.
        TelaChamadora tela;
        tela.codigo->setText(u("antes"));
        // Registers by class name as text; a second registration for the same dialog and key
        // replaces the first, as with "ordem_servico".
        pesquisa::registrarRota(u(c.dialogo), u(c.chave), &tela, [&](const dados::Cursor &r, DialogoPesquisa &) {
            ++tela.copias;
            tela.codigo->setText(r.texto(r.def().campo(u("CODCLI")) ? u("CODCLI") : u("COD")));
            return true;
        });
        procurar(*d, u(c.chave), u(c.radio), u(c.busca));
        // Read before Retornar, since an accepted return closes the cursor.
        const QString escolhido = d->cursor().texto(d->cursor().def().campo(u("CODCLI")) ? u("CODCLI") : u("COD"));
        QTest::mouseClick(d->Btn_Retornar, Qt::LeftButton);
        if (c.mensagem) {
            ASSERT_EQ(mensagens.size(), 1);
            EXPECT_EQ(mensagens[0].texto, u(c.mensagem));
            // Title, icon and buttons of the blocked-situation box are fixed, whatever the dialog
            // or key.
            EXPECT_EQ(mensagens[0].titulo, u(" A T E N Ç Ã O ! ! !"));
            EXPECT_EQ(mensagens[0].icone, msg::Icone::Pergunta);
            EXPECT_EQ(mensagens[0].botoes, msg::Botoes::Ok);
            EXPECT_EQ(tela.copias, 0);
            EXPECT_EQ(tela.codigo->text(), u("antes"));
            EXPECT_TRUE(d->isVisible());
            // Asserted, because reading fields from a closed cursor would make the next checks
            // meaningless.
            ASSERT_TRUE(d->cursor().aberto());
            EXPECT_EQ(d->cursor().texto(u("SITUACAO")), u("BLOQUEADO"));
            EXPECT_EQ(naGrade(*d, u("SITUACAO")), u("BLOQUEADO"));
        } else {
            EXPECT_TRUE(mensagens.isEmpty());
            EXPECT_EQ(tela.copias, 1);
            EXPECT_EQ(tela.codigo->text(), escolhido);
            EXPECT_FALSE(d->isVisible());
        }
    }
}

// A própria tela pode recusar (sem salário fixo, sem duplicatas): o diálogo
// fica aberto e o cursor continua no registro.
TEST_F(Pesquisa, RecusaDaTelaDeixaODialogoAberto)
{
    TTarvelisco0012_1 d;
    TelaChamadora tela;
    // The screen shows its own message and returns false. The refusal must leave the dialog open
    // with the cursor still on PEDRO, the first name at or after "PE".
    pesquisa::registrarRota<TTarvelisco0012_1>(u("mot_fixo"), &tela, [&](const dados::Cursor &, DialogoPesquisa &) {
        msg::duvida(u("Este motociclista não tem salário fixo."));
        return false;
    });
    procurar(d, u("mot_fixo"), u("Rbnome"), u("PE"));
    QTest::mouseClick(d.Btn_Retornar, Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0].texto, u("Este motociclista não tem salário fixo."));
    EXPECT_TRUE(d.isVisible());
    ASSERT_TRUE(d.cursor().aberto());
    EXPECT_EQ(d.cursor().texto(u("NOME")), u("PEDRO"));
}

// "&Cancelar" não toca em quem chamou; uma chave sem rota não faz nada.
TEST_F(Pesquisa, CancelarESemRotaNaoMexemNaTela)
{
    TTarvelisco0013_1 d;
    TelaChamadora tela;
    tela.codigo->setText(u("000009"));
    tela.nome->setText(u("VALE"));
    pesquisa::registrarRota<TTarvelisco0013_1>(u("despesa"), &tela, [&](const dados::Cursor &r, DialogoPesquisa &) {
        ++tela.copias;
        tela.codigo->setText(r.texto(u("COD")));
        return true;
    });

    // Cancel hides the dialog, closes the cursor and empties the grid model.
    procurar(d, u("despesa"), u("Rbdesp"), u("MAN"));
    QTest::mouseClick(d.Btn_Cancel, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.cursor().aberto());
    EXPECT_EQ(d.modelo().rowCount(), 0);

    // The same dialog is reopened under "rel_entr", which has no route. Retornar then does
    // nothing: the dialog stays visible with its cursor open.
    procurar(d, u("rel_entr"), u("Rbdesp"), u("GA"));
    QTest::mouseClick(d.Btn_Retornar, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.cursor().aberto());

    // Neither the cancel nor the unrouted return may call the callback or change the screen's
    // fields.
    EXPECT_EQ(tela.copias, 0);
    EXPECT_EQ(tela.codigo->text(), u("000009"));
    EXPECT_EQ(tela.nome->text(), u("VALE"));
    EXPECT_TRUE(mensagens.isEmpty());
}

// A mesma chave em diálogos diferentes são linhas diferentes da tabela, e
// registrar de novo troca o destino.
TEST_F(Pesquisa, RotaPorDialogoEChave)
{
    TelaChamadora a, b;
    // Callback factory; the increment always leaves copias above zero, so every return is
    // accepted.
    auto copia = [](TelaChamadora &t) {
        return [&t](const dados::Cursor &, DialogoPesquisa &) { return ++t.copias > 0; };
    };
    pesquisa::registrarRota<TTarvelisco0011_1>(u("ordem_servico"), &a, copia(a));
    pesquisa::registrarRota<TTarvelisco0012_1>(u("ordem_servico"), &b, copia(b));
    // Asserted before the next lines dereference the route.
    ASSERT_NE(pesquisa::rota(u("TTarvelisco0011_1"), u("ordem_servico")), nullptr);
    EXPECT_EQ(pesquisa::rota(u("TTarvelisco0011_1"), u("ordem_servico"))->tela, &a);
    EXPECT_EQ(pesquisa::rota(u("TTarvelisco0012_1"), u("ordem_servico"))->tela, &b);
    // A key registered for other dialogs does not give a route to a third one.
    EXPECT_EQ(pesquisa::rota(u("TTarvelisco0013_1"), u("ordem_servico")), nullptr);
    // Registering the same class and key again replaces the destination screen.
    pesquisa::registrarRota<TTarvelisco0011_1>(u("ordem_servico"), &b, copia(b));
    EXPECT_EQ(pesquisa::rota(u("TTarvelisco0011_1"), u("ordem_servico"))->tela, &b);
}

// Teclas de navegação da grade andam pela tabela toda e levam o cursor junto;
// a barra mostra a posição do registro corrente.
TEST_F(Pesquisa, TeclasDaGradeMovemOCursor)
{
    QList<Campos> muitas;
    // Despesas 000004 to 000060 are added to the three seeded ones. That gives 60 records in which
    // the code is always the position plus one.
    for (int i = 4; i <= 60; ++i)
        muitas.append(despesa(QString::number(i).rightJustified(6, QLatin1Char('0')).toUtf8().constData(), "X"));
    incluir(u("tbdespesa"), muitas);
    TTarvelisco0013_1 d;
    // Code order with no text, so the cursor starts at position 0.
    procurar(d, u("despesa"), u("Rbcod"), QString());
    d.DBGrid1->setFocus();
    const int pagina = d.modelo().visiveis();
    // The page must be larger than 2 and smaller than 60, so page steps land strictly inside the
    // table and the expected positions below stay valid.
    ASSERT_GT(pagina, 2);
    ASSERT_LT(pagina, 60);

    struct Passo {
        int tecla;
        Qt::KeyboardModifiers mod;
        int posicao;
    } passos[] = {
        {Qt::Key_Down, {}, 1},
        {Qt::Key_PageDown, {}, 1 + pagina},
        {Qt::Key_Up, {}, pagina},
        {Qt::Key_End, Qt::ControlModifier, 59},
        {Qt::Key_Down, {}, 59},
        {Qt::Key_PageUp, {}, 59 - pagina},
        {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_Up, {}, 0},
    };
    // The steps run in sequence from 0. Down gives 1, PageDown gives 1+page, Up gives page,
    // Ctrl+End gives 59 and a further Down stays at 59. PageUp then gives 59-page, Ctrl+Home gives
    // 0 and a further Up stays at 0.
    for (const Passo &p : passos) {
        SCOPED_TRACE(QKeySequence(p.tecla | p.mod.toInt()).toString().toStdString());
        QTest::keyClick(d.DBGrid1, Qt::Key(p.tecla), p.mod);
        EXPECT_EQ(d.modelo().atual(), p.posicao);
        EXPECT_EQ(d.cursor().texto(u("COD")), QString::number(p.posicao + 1).rightJustified(6, QLatin1Char('0')));
        EXPECT_EQ(naGrade(d, u("COD")), d.cursor().texto(u("COD")));
        // The named scroll bar counts records, not visible rows, so its value is the cursor's
        // position in the whole table.
        EXPECT_EQ(d.findChild<QScrollBar *>(u("BarraDBGrid1"))->value(), p.posicao);
    }
    // A barra arrastada também escolhe o registro.
    d.findChild<QScrollBar *>(u("BarraDBGrid1"))->setValue(30);
    EXPECT_EQ(d.cursor().texto(u("COD")), u("000031"));
    EXPECT_EQ(naGrade(d, u("COD")), u("000031"));
}

// A coluna descritiva (razão social, nome, despesa) cabe o campo inteiro, ou
// quase, e não só o título; com espaço sobrando na grade, ela o ocupa.
TEST_F(Pesquisa, ColunasNaLarguraDosCamposEDescritivaEstica)
{
    const struct {
        const char *classe, *campo;
        int caracteres;  // o que a coluna descritiva mostra inteiro, no mínimo
        bool estica;     // a grade tem largura sobrando
    } casos[] = {
        {"TTarvelisco0011_1", "RAZAOSOCIAL", 40, false},
        {"TTarvelisco0012_1", "NOME", 40, false},
        {"TTarvelisco0013_1", "DESPESA", 40, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        auto d = criar(u(c.classe));
        // Shown and given one event pass so the grid has its final size before the widths are
        // measured.
        d->show();
        QApplication::processEvents();
        int coluna = -1;
        for (int i = 0; i < d->modelo().columnCount(); ++i)
            if (d->modelo().colunas()[i].campo == u(c.campo)) coluna = i;
        ASSERT_GE(coluna, 0);
        const QFontMetrics fm = d->DBGrid1->fontMetrics();
        // At least 40 average characters, so the descriptive field shows whole or nearly whole,
        // not only its title.
        EXPECT_GE(d->DBGrid1->columnWidth(coluna), fm.averageCharWidth() * c.caracteres);
        // A data cabe inteira.
        for (int i = 0; i < d->modelo().columnCount(); ++i)
            if (d->modelo().colunas()[i].campo == u("DATA")) {
                // The date column fits a full dd/MM/yyyy with 6 pixels to spare.
                EXPECT_GT(d->DBGrid1->columnWidth(i), fm.horizontalAdvance(u("00/00/0000")) + 6);
            }
        // Nenhum título cortado.
        for (int i = 0; i < d->modelo().columnCount(); ++i)
            EXPECT_GE(d->DBGrid1->columnWidth(i),
                      d->DBGrid1->horizontalHeader()->fontMetrics().horizontalAdvance(
                          d->modelo().headerData(i, Qt::Horizontal).toString()));
        // The despesa grid has room left over and its columns must fill the viewport exactly. The
        // other two are wider than the viewport, so nothing is stretched there.
        int total = 0;
        for (int i = 0; i < d->modelo().columnCount(); ++i) total += d->DBGrid1->columnWidth(i);
        if (c.estica) EXPECT_EQ(total, d->DBGrid1->viewport()->width());
        else EXPECT_GT(total, d->DBGrid1->viewport()->width());
    }
}
