// Telas de relatório: cada item de "Ordenar por :" muda a ordem das linhas
// que a consulta entrega, e cada tela limpa ou mantém os campos como declara.
#include "caixascapturadas.h"
#include "common/campomascara.h"
#include "data/consulta.h"
#include "output/contexto.h"
#include "data/cursor.h"
#include "common/acessodados.h"
#include "data/datamodule.h"
#include "nucleo/relogio.h"
#include "cashflow/telasrelatoriocaixa.h"
#include "reports/telasrelatorios.h"
#include "data/transacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Converts a UTF-8 literal to QString, so accented texts such as "À VISTA" and the expected
// message-box strings compare equal to the text that Qt widgets and the database return.
QString U(const char *s) { return QString::fromUtf8(s); }

using Registro = QList<QPair<const char *, const char *>>;

// Each test gets a fresh data module in a temporary directory, registered as the global data
// source and seeded with rows. CaixasCapturadas records the message boxes that screens show, so
// the tests can assert on their texts.
class TelasRelatorio : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp aborts the test, so no screen ever runs against a missing directory.
        ASSERT_TRUE(pasta.isValid());
        // The store lives inside the temporary directory, so every test starts from only the rows
        // seeded below.
        dm = std::make_unique<TDataModule1>(pasta.filePath(QStringLiteral("dados")));
        // Screens reach the data through acesso, so the source must be set before any screen is
        // created; TearDown resets it.
        acesso::definirFonte(dm.get());
        // Números, datas, códigos e nomes em ordens diferentes entre si.
        incluir(QStringLiteral("tbordem"),
                {{{"COMANDA", "0000000001"}, {"DATA", "03/01/2008"}, {"CODCLI", "000002"}, {"CLIENTE", "ALFA"},
                  {"CODMOT", "000001"}, {"MOTOBOY", "JOAO"}, {"PAGAMENTO", "À VISTA"}, {"TOTVAL", "10,00"}},
                 {{"COMANDA", "0000000002"}, {"DATA", "01/01/2008"}, {"CODCLI", "000001"}, {"CLIENTE", "ZETA"},
                  {"CODMOT", "000001"}, {"MOTOBOY", "JOAO"}, {"PAGAMENTO", "À VISTA"}, {"TOTVAL", "20,00"}},
                 {{"COMANDA", "0000000003"}, {"DATA", "02/01/2008"}, {"CODCLI", "000003"}, {"CLIENTE", "BETA"},
                  {"CODMOT", "000001"}, {"MOTOBOY", "JOAO"}, {"PAGAMENTO", "À VISTA"}, {"TOTVAL", "30,00"}},
                 {{"COMANDA", "0000000004"}, {"DATA", "05/01/2008"}, {"CODCLI", "000004"}, {"CLIENTE", "GAMA"},
                  {"CODMOT", "000002"}, {"MOTOBOY", "PEDRO"}, {"PAGAMENTO", "FATURADO"}, {"TOTVAL", "40,00"}},
                 {{"COMANDA", "0000000005"}, {"DATA", "04/01/2008"}, {"CODCLI", "000004"}, {"CLIENTE", "GAMA"},
                  {"CODMOT", "000002"}, {"MOTOBOY", "PEDRO"}, {"PAGAMENTO", "FATURADO"}, {"TOTVAL", "50,00"}}});
        // Only motoboy 000001 is registered. The "motoboy" filler in the order test selects this
        // code.
        incluir(QStringLiteral("tbmotociclista"),
                {{{"COD", "000001"}, {"NOME", "JOAO"}, {"VALOR", "10,00"}, {"SALARIO", "1200,00"}}});
        // All three expenses belong to motoboy 000001. By description they sort ALMOCO, BALSA,
        // COMBUSTIVEL; by date (01, 02, 03/01) they sort COMBUSTIVEL, BALSA, ALMOCO, which is what
        // the "salário fixo" case expects.
        incluir(QStringLiteral("tbentrdesp"),
                {{{"CODMOT", "000001"}, {"CODDESP", "000001"}, {"DESPESA", "ALMOCO"}, {"VALOR", "5,00"},
                  {"DATA", "03/01/2008"}},
                 {{"CODMOT", "000001"}, {"CODDESP", "000002"}, {"DESPESA", "COMBUSTIVEL"}, {"VALOR", "6,00"},
                  {"DATA", "01/01/2008"}},
                 {{"CODMOT", "000001"}, {"CODDESP", "000003"}, {"DESPESA", "BALSA"}, {"VALOR", "7,00"},
                  {"DATA", "02/01/2008"}}});
        // Both entries are dated January 2008, so the February period in
        // ContasRecusamNoTipoEMantem finds no accounts.
        incluir(QStringLiteral("tblancamento"),
                {{{"Status", "RECEBER"}, {"CodDesp", "000001"}, {"Entrada", "100,00"}, {"DtVenc", "02/01/2008"},
                  {"DtPag", "02/01/2008"}},
                 {{"Status", "PAGAR"}, {"CodDesp", "000001"}, {"Saida", "30,00"}, {"DtVenc", "02/01/2008"},
                  {"DtPag", "02/01/2008"}}});
    }

    // Inserts every record through one cursor inside one transaction, which is committed by
    // confirmar only after the last gravar. Each pair is a field name and its text; fields that a
    // record omits keep whatever the cursor gives a new row.
    void incluir(const QString &tabela, const QList<Registro> &registros)
    {
        dados::Transacao t(dm->banco());
        dados::Cursor c(dm->banco(), tabela);
        c.abrir();
        for (const Registro &r : registros) {
            c.inserir();
            for (const auto &p : r) c.definirTexto(U(p.first), U(p.second));
            c.gravar();
        }
        t.confirmar();
    }

    // Members are destroyed in reverse order, so dm (declared after pasta) is closed before the
    // temporary directory is removed.
    QTemporaryDir pasta;
    // Clears the global source so no later code keeps a pointer to the data module, which is
    // destroyed with the fixture.
    void TearDown() override { acesso::definirFonte(nullptr); }

    std::unique_ptr<TDataModule1> dm;
    CaixasCapturadas caixas;
};

// The default period covers all of January 2008, which contains every seeded row. Passing only de
// (for example an empty date mask) keeps the default end date.
void periodo(relatorios::TelaRelatorio &t, const char *de = "01/01/2008", const char *ate = "31/01/2008")
{
    t.Eddata1->setText(U(de));
    t.Eddata2->setText(U(ate));
}

// Valores do campo em cada linha preparada, na ordem em que a consulta as
// entregou (o totalizador numera as linhas do rascunho em "Cont").
QStringList linhasPreparadas(relatorios::TelaRelatorio &t, const QString &campo, bool pelaNumeracao)
{
    // The context is built from the screen's current fields. When there are no lines, a single
    // marker string is returned so that the comparison fails with a readable value.
    saida::Contexto ctx;
    t.prepararContexto(ctx);
    if (!ctx.linhas) return {QStringLiteral("<sem linhas>")};
    QList<QPair<int, QString>> r;
    ctx.linhas->reiniciar();
    // With pelaNumeracao the sort key is the row's "Cont" number; otherwise it is the arrival
    // index r.size(), which stable_sort leaves unchanged. Example: rows arriving with Cont 2, 1, 3
    // come back in the order of Cont 1, 2, 3.
    while (ctx.linhas->proximo())
        r.append({pelaNumeracao ? ctx.linhas->texto(QStringLiteral("Cont")).toInt() : int(r.size()),
                  ctx.linhas->texto(campo)});
    std::stable_sort(r.begin(), r.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList v;
    for (const auto &p : r) v.append(p.second);
    return v;
}

// One screen under test: a factory, a filler that makes printing succeed, the field to read, how
// to order the lines, and the expected values for each combo index.
struct CasoOrdem {
    const char *nome;
    std::function<relatorios::TelaRelatorio *()> criar;
    std::function<void(relatorios::TelaRelatorio &)> preencher;
    QString campo;
    bool pelaNumeracao;
    // Índice do item -> valores do campo na ordem esperada; -1 é sem escolha.
    QList<QPair<int, QStringList>> ordens;
};

}  // namespace

TEST_F(TelasRelatorio, CadaItemDeOrdenarPorDaSuaOrdem)
{
    // Only comandas 1–3 are "À VISTA" and belong to motoboy 000001, so both fillers below see
    // these three rows. By date (01, 02, 03/01) their order is 2, 3, 1.
    const QStringList porNumero{QStringLiteral("0000000001"), QStringLiteral("0000000002"), QStringLiteral("0000000003")};
    const QStringList porData{QStringLiteral("0000000002"), QStringLiteral("0000000003"), QStringLiteral("0000000001")};
    auto avista = [](relatorios::TelaRelatorio &t) {
        periodo(t);
        t.Rbavista->setChecked(true);
    };
    auto motoboy = [](relatorios::TelaRelatorio &t) {
        periodo(t);
        t.Edcodigo->setText(QStringLiteral("000001"));
    };
    // The static_cast holds only because this filler is used solely with the totalizador case,
    // whose factory builds TTarvelisco0048_0.
    auto totalPorCliente = [](relatorios::TelaRelatorio &t) {
        periodo(t);
        auto &tela = static_cast<TTarvelisco0048_0 &>(t);
        tela.Rbcli->setChecked(true);
        tela.Edforma->findChild<QRadioButton *>(QStringLiteral("Edforma_0"))->setChecked(true);  // "À Vista"
    };
    // Client 000004 has comanda 4 (05/01) and comanda 5 (04/01), so number order gives 4, 5 and
    // date order gives 5, 4. In the totalizador, index 0 follows the client code (000001→2,
    // 000002→1, 000003→3) and index 1 the client name (ALFA→1, BETA→3, ZETA→2).
    const QList<CasoOrdem> casos{
        {"fechamento do caixa", [] { return new TTarvelisco0041_0; }, avista, QStringLiteral("Comanda"), false,
         {{0, porNumero}, {1, porData}, {-1, porData}}},
        {"caixa por cliente", [] { return new TTarvelisco0042_0; },
         [](relatorios::TelaRelatorio &t) {
             periodo(t);
             t.Rboutros->setChecked(true);
             t.Edcodigo->setText(QStringLiteral("000004"));
         },
         QStringLiteral("Comanda"), false,
         {{0, {QStringLiteral("0000000004"), QStringLiteral("0000000005")}},
          {1, {QStringLiteral("0000000005"), QStringLiteral("0000000004")}},
          {-1, {QStringLiteral("0000000005"), QStringLiteral("0000000004")}}}},
        {"horas do motoboy", [] { return new TTarvelisco0045_0; }, motoboy, QStringLiteral("Comanda"), false,
         {{0, porNumero}, {1, porData}, {-1, porData}}},
        {"salário fixo", [] { return new TTarvelisco0047_0; }, motoboy, QStringLiteral("Despesa"), false,
         {{0, {QStringLiteral("ALMOCO"), QStringLiteral("BALSA"), QStringLiteral("COMBUSTIVEL")}},
          {1, {QStringLiteral("COMBUSTIVEL"), QStringLiteral("BALSA"), QStringLiteral("ALMOCO")}},
          {-1, {QStringLiteral("COMBUSTIVEL"), QStringLiteral("BALSA"), QStringLiteral("ALMOCO")}}}},
        {"totalizador", [] { return new TTarvelisco0048_0; }, totalPorCliente, QStringLiteral("Comanda"), true,
         {{0, {QStringLiteral("0000000002"), QStringLiteral("0000000001"), QStringLiteral("0000000003")}},
          {1, {QStringLiteral("0000000001"), QStringLiteral("0000000003"), QStringLiteral("0000000002")}},
          {2, porData},
          {-1, porData}}},
    };
    for (const CasoOrdem &c : casos) {
        std::unique_ptr<relatorios::TelaRelatorio> tela(c.criar());
        ASSERT_TRUE(tela->Ed_Ord) << c.nome;
        // Entries with index -1 are left out of the count, so equality with count() means that
        // every item in the combo has an expected order.
        const int comEscolha = int(std::count_if(c.ordens.begin(), c.ordens.end(), [](const auto &o) { return o.first >= 0; }));
        EXPECT_EQ(tela->Ed_Ord->count(), comEscolha) << c.nome << ": todo item da lista tem caso";
        for (const auto &o : c.ordens) {
            // For -1 there is no item text to show, so the trace says "sem escolha".
            SCOPED_TRACE(std::string(c.nome) + " / " +
                         (o.first < 0 ? std::string("sem escolha") : tela->Ed_Ord->itemText(o.first).toStdString()));
            // The filler runs again on each iteration, because some screens reset their fields
            // after printing (see the next test).
            c.preencher(*tela);
            // Index -1 leaves the combo with no selection. In every case its expected order is the
            // same as ordering by date.
            tela->Ed_Ord->setCurrentIndex(o.first);
            caixas.vistas.clear();
            tela->Btn_ImprimirClick();
            // An empty list means that no message box appeared, so the screen accepted the fields
            // and printed.
            EXPECT_EQ(caixas.textos(), QStringList());
            EXPECT_EQ(linhasPreparadas(*tela, c.campo, c.pelaNumeracao), o.second);
            // The preview dialog and the screen's data are closed before the next index is
            // printed.
            tela->dialogo()->close();
            tela->fecharDados();
        }
    }
}

namespace {

// recusado fills the fields so that the screen's check refuses them; aceito fills valid fields, or
// is null when the screen has no print case here; mantem says whether the screen keeps its fields
// instead of resetting them.
struct CasoCampos {
    const char *nome;
    std::function<relatorios::TelaRelatorio *()> criar;
    std::function<void(relatorios::TelaRelatorio &)> recusado;  // deixa a conferência recusar
    std::function<void(relatorios::TelaRelatorio &)> aceito;    // nullptr: sem caso de impressão
    bool mantem;
};

// Finds the radio button by its object name and checks it.
void escolher(relatorios::TelaRelatorio &t, const char *nome) { t.findChild<QRadioButton *>(U(nome))->setChecked(true); }

}  // namespace

TEST_F(TelasRelatorio, LimpamOuMantemOsCamposComoCadaTelaDeclara)
{
    // marca is the end date that periodo writes. A screen that resets its fields replaces it with
    // today, so marca must differ from today (asserted below).
    const QString marca = QStringLiteral("31/01/2008");
    auto soPeriodo = [](relatorios::TelaRelatorio &t) { periodo(t); };
    // A date mask with no digits as the start date, so screens 46 and 64 refuse the print.
    auto semData = [](relatorios::TelaRelatorio &t) { periodo(t, "  /  /    "); };
    auto contas = [](relatorios::TelaRelatorio &t) {
        periodo(t);
        escolher(t, "Edcomp");
    };
    const QList<CasoCampos> casos{
        {"41", [] { return new TTarvelisco0041_0; }, soPeriodo,
         [](relatorios::TelaRelatorio &t) {
             periodo(t);
             t.Rbavista->setChecked(true);
         },
         false},
        {"42", [] { return new TTarvelisco0042_0; }, soPeriodo, nullptr, false},
        {"43", [] { return new TTarvelisco0043_0; }, soPeriodo, nullptr, false},
        {"44", [] { return new TTarvelisco0044_0; }, soPeriodo, nullptr, false},
        {"45", [] { return new TTarvelisco0045_0; }, soPeriodo, nullptr, false},
        {"46", [] { return new TTarvelisco0046_0; }, semData, soPeriodo, false},
        {"47", [] { return new TTarvelisco0047_0; }, soPeriodo,
         [](relatorios::TelaRelatorio &t) {
             periodo(t);
             t.Edcodigo->setText(QStringLiteral("000001"));
         },
         false},
        {"48", [] { return new TTarvelisco0048_0; }, soPeriodo, nullptr, false},
        {"64", [] { return new TTarvelisco0064_0; }, semData, soPeriodo, true},
        {"4c", [] { return new TTarvelisco004c_0; }, soPeriodo, contas, true},
        {"4d", [] { return new TTarvelisco004d_0; }, soPeriodo, contas, true},
    };
    // hojeTexto is the text that reset date fields are expected to contain.
    const QString hoje = relogio::hojeTexto();
    ASSERT_NE(hoje, marca);
    for (const CasoCampos &c : casos) {
        std::unique_ptr<relatorios::TelaRelatorio> tela(c.criar());
        {
            SCOPED_TRACE(std::string(c.nome) + " recusado");
            // A refusal must show exactly one box, must not open the preview dialog, and must
            // either keep the end date or reset it to today, as mantem declares.
            c.recusado(*tela);
            caixas.vistas.clear();
            tela->Btn_ImprimirClick();
            ASSERT_EQ(caixas.vistas.size(), 1);
            EXPECT_FALSE(tela->dialogo()->isVisible());
            EXPECT_EQ(tela->Eddata2->text(), c.mantem ? marca : hoje);
        }
        // Screens without a print case are checked only for the refusal.
        if (!c.aceito) continue;
        SCOPED_TRACE(std::string(c.nome) + " impresso");
        c.aceito(*tela);
        caixas.vistas.clear();
        tela->Btn_ImprimirClick();
        EXPECT_EQ(caixas.textos(), QStringList());
        EXPECT_TRUE(tela->dialogo()->isVisible());
        // The fields are checked while the preview dialog is still visible: screens that do not
        // keep their fields have already reset both dates to today.
        EXPECT_EQ(tela->Eddata1->text(), c.mantem ? QStringLiteral("01/01/2008") : hoje);
        EXPECT_EQ(tela->Eddata2->text(), c.mantem ? marca : hoje);
        // Only screens that have an Edcomp radio button check it; the choice survives printing
        // only where mantem is set.
        if (auto *comp = tela->findChild<QRadioButton *>(QStringLiteral("Edcomp"))) {
            EXPECT_EQ(comp->isChecked(), c.mantem);
        }
        tela->dialogo()->close();
        tela->fecharDados();
    }
}

// As contas: "por Lançamento" sem tipo recusa e leva o foco ao tipo, sem
// apagar o resto; o período sem contas limpa a tela.
TEST_F(TelasRelatorio, ContasRecusamNoTipoEMantem)
{
    // Focus is placed on Eddata1 first, so the later check proves that the refusal moved it to
    // Edcod.
    TTarvelisco004c_0 tela;
    periodo(tela);
    tela.Edlanc->setChecked(true);
    tela.Eddata1->setFocus();
    tela.Btn_ImprimirClick();
    ASSERT_EQ(caixas.textos(), QStringList{U("Selecine o tipo de lançamento que deseja imprimir o relatório.")});
    EXPECT_TRUE(tela.Edlanc->isChecked());
    EXPECT_EQ(tela.Eddata1->text(), QStringLiteral("01/01/2008"));
    EXPECT_EQ(tela.focusWidget(), tela.Edcod);

    caixas.vistas.clear();
    // February has no entries, so the screen shows the "no accounts" message and then resets
    // itself: Edcomp is unchecked and the start date becomes today.
    tela.Edcomp->setChecked(true);
    periodo(tela, "01/02/2008", "28/02/2008");
    tela.Btn_ImprimirClick();
    ASSERT_EQ(caixas.textos(), QStringList{U("Não tem nenhuma conta à receber neste período.")});
    EXPECT_FALSE(tela.Edcomp->isChecked());
    EXPECT_EQ(tela.Eddata1->text(), relogio::hojeTexto());
}
