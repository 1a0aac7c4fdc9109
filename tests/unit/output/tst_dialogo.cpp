/*
 * These tests drive the print dialogs as a user would: their initial state, how choosing a print
 * type turns the path field on or off, the warnings shown when Imprimir is pressed, and the output
 * written by the Matricial, Arquivo and Grafico paths. SetUp fixes "today" to 20/03/2007 so the
 * dates the dialog fills in can be predicted. It sends Matricial output to a file named LPT1 in
 * the data folder and PDF previews to Previas. TearDown undoes all three global settings so they
 * do not carry into other tests. The Caixas member collects the message boxes so tests can check
 * their texts, titles and icons.
 */
#include "fixturasaida.h"

#include "output/canal.h"
#include "output/dialogoimpressao.h"
#include "output/impdeskjet.h"
#include "nucleo/relogio.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace saida;

namespace {

class Dialogo : public FixturaSaida {
protected:
    void SetUp() override
    {
        FixturaSaida::SetUp();
        // Every date the dialog resets is compared with "20/03/2007", which comes from this fixed
        // day.
        relogio::fixarHoje(QDate(2007, 3, 20));
        lpt1 = dm->caminho(QStringLiteral("LPT1"));
        // The printer target is a plain file, so tests can read what a Matricial print produced,
        // or check that nothing was written.
        definirAlvoMatricial(lpt1);
        definirPreviaEmPdf(dm->caminho(QStringLiteral("Previas")));
    }
    void TearDown() override
    {
        definirAlvoMatricial(QString());
        definirPreviaEmPdf(QString());
        relogio::fixarHoje(QDate());
        FixturaSaida::TearDown();
    }
    QString lpt1;
    Caixas caixas;
};

TEST_F(Dialogo, EstadoInicialDoMembroDeClientes)
{
    TTarvelisco0011_2 d;
    EXPECT_EQ(d.objectName(), U("TTarvelisco0011_2"));
    EXPECT_EQ(d.windowTitle(), U("Tipos de Impressão"));
    EXPECT_EQ(d.Edtip->title(), U("    Tipo de Impressora :    "));
    QStringList itens;
    for (auto *b : d.Edtip->findChildren<QRadioButton *>()) itens << b->text();
    EXPECT_EQ(itens, QStringList({U("Jato de Tinta ou LaserJet"), U("Matricial"), U("Criar um Arquivo")}));
    // Nenhum means no print type has been chosen yet.
    EXPECT_EQ(d.tipoEscolhido(), TipoImpressao::Nenhum);
    // The default path is the dialog's report path under the data folder, shown with native
    // separators. It stays disabled and bold until Arquivo is chosen.
    EXPECT_EQ(d.Edcam->text(), QDir::toNativeSeparators(dm->caminho(U("Relatorios/cadcli"))));
    EXPECT_FALSE(d.Edcam->isEnabled());
    EXPECT_TRUE(d.Edcam->font().bold());
    EXPECT_FALSE(d.Btn_Caminho->isEnabled());
    EXPECT_FALSE(d.Ed1->isChecked() || d.Ed2->isChecked() || d.Ed3->isChecked());
    EXPECT_FALSE(d.Eddata1->isEnabled());
    EXPECT_FALSE(d.Edcod1->isEnabled());
    // The sort combo has 7 entries but starts with no selection (index -1).
    EXPECT_EQ(d.Ed_Ord->currentIndex(), -1);
    EXPECT_EQ(d.Ed_Ord->count(), 7);
    EXPECT_EQ(d.Btn_Imprimir->toolTip(), U("Imprimir relatório"));
}

TEST_F(Dialogo, CaminhoSoNaEscolhaDeArquivo)
{
    TTarvelisco0013_2 d;
    d.escolherTipo(TipoImpressao::Arquivo);
    EXPECT_TRUE(d.Edcam->isEnabled());
    EXPECT_FALSE(d.Edcam->font().bold());
    EXPECT_TRUE(d.Btn_Caminho->isEnabled());
    d.Edcam->setText(U("/tmp/outro"));
    d.escolherTipo(TipoImpressao::Matricial);
    EXPECT_FALSE(d.Edcam->isEnabled());
    EXPECT_TRUE(d.Edcam->font().bold());
    // Choosing another type throws away the path typed while Arquivo was chosen and puts back the
    // default path.
    EXPECT_EQ(d.Edcam->text(), QDir::toNativeSeparators(dm->caminho(U("Relatorios/caddesp"))));

    // Membro de quatro tipos em que o HTML fica no caminho padrão.
    TDialogoImpressao o({U("TTarvelisco0043_1"), U("43_0"), true, U("Relatorios/Rel03"), true});
    // The fifth field, set to true, keeps Html on the default path. Compare h below, which leaves
    // that field out and enables the path for Html.
    o.escolherTipo(TipoImpressao::Html);
    EXPECT_FALSE(o.Edcam->isEnabled());
    TDialogoImpressao h({U("TTarvelisco0041_1"), U("41_0"), true, U("Relatorios/Rel01")});
    h.escolherTipo(TipoImpressao::Html);
    EXPECT_TRUE(h.Edcam->isEnabled());
}

TEST_F(Dialogo, AvisosDeImprimir)
{
    despesas(3);
    TTarvelisco0013_2 d;
    const QString hoje = U("20/03/2007");

    // Sem modo escolhido.
    d.Btn_Imprimir->click();
    // Modo sem tipo de impressão: a consulta tem linhas, falta o tipo.
    d.Ed1->click();
    // Ed1 chosen with rows in the table but no print type gives the second warning.
    d.Btn_Imprimir->click();
    // Período com data em branco.
    d.Ed2->click();
    d.Eddata1->clear();
    // A blank start date gives "Intervalos inexistentes" and resets the date to the fixed today.
    d.Btn_Imprimir->click();
    EXPECT_EQ(d.Eddata1->text(), hoje);
    // Período sem linhas.
    d.Eddata1->setText(U("01/01/2000"));
    d.Eddata2->setText(U("31/01/2000"));
    // A valid period with no matching rows also warns, and resets both dates to today.
    d.Btn_Imprimir->click();
    EXPECT_EQ(d.Eddata1->text(), hoje);
    EXPECT_EQ(d.Eddata2->text(), hoje);
    // Intervalo com código em branco.
    d.Ed3->click();
    d.Edcod1->setText(U("000001"));
    // A code range with only the first code filled in warns and clears Edcod1.
    d.Btn_Imprimir->click();
    EXPECT_EQ(d.Edcod1->text(), U(""));
    // Arquivo com caminho vazio.
    d.Ed1->click();
    d.escolherTipo(TipoImpressao::Arquivo);
    d.Edcam->clear();
    d.Btn_Imprimir->click();

    // Exactly six boxes are expected, one per click and in click order. The three period and range
    // failures share one text.
    EXPECT_EQ(caixas.textos(), QStringList({U("Informe qual o tipo de relatório que deseja imprimir."),
                                            U("Informe qual o tipo de impressão que deseja."),
                                            U("Intervalos inexistentes."), U("Intervalos inexistentes."),
                                            U("Intervalos inexistentes."),
                                            U("Informe o caminho aonde deve ser gravado e o nome do arquivo.")}));
    for (const auto &m : caixas.vistas) {
        EXPECT_EQ(m.titulo, U(" A T E N Ç Ã O ! ! !"));
        EXPECT_EQ(m.icone, msg::Icone::Aviso);
    }
    // None of the failed clicks may reach the printer, so the LPT1 file must not exist.
    EXPECT_FALSE(QFileInfo::exists(lpt1));
}

TEST_F(Dialogo, MembroSemSelecaoPedeOTipo)
{
    TDialogoImpressao d({U("TTarvelisco0046_1"), U("46_0"), true, U("Relatorios/Rel06")});
    d.Edcam->setText(U("x"));
    d.Btn_Imprimir->click();
    // This dialog's wording ends in "deseja imprimir.", unlike the "deseja." of the one above.
    // Once it warns, nothing else is changed.
    EXPECT_EQ(caixas.textos(), QStringList({U("Informe qual o tipo de impressão que deseja imprimir.")}));
    EXPECT_EQ(d.Edcam->text(), U("x"));  // nada mais muda
}

TEST_F(Dialogo, IntervaloDeCodigosComparaComoTexto)
{
    // "5" lies outside "000001".."000010" when compared as text, although it is 5 as a number, so
    // only 000001, 000005 and 000010 are expected.
    for (const char *cod : {"000001", "000005", "000010", "000011", "5"})
        incluir(U("tbdespesa"), {{"COD", cod}, {"DESPESA", "D"}, {"DATA", "01/03/2007"}});
    TTarvelisco0013_2 d;
    d.Ed3->click();
    d.Edcod1->setText(U("000001"));
    d.Edcod2->setText(U("000010"));
    d.escolherTipo(TipoImpressao::Matricial);
    d.Btn_Imprimir->click();
    EXPECT_TRUE(caixas.vistas.isEmpty()) << caixas.textos().join(U("|")).toStdString();
    const QByteArray b = lerArquivo(lpt1);
    // Each printed record has one "Codigo : " label, so 3 records were printed, and they appear in
    // ascending code order.
    EXPECT_EQ(b.count("Codigo : "), 3);
    EXPECT_LT(b.indexOf("000001"), b.indexOf("000005"));
    EXPECT_LT(b.indexOf("000005"), b.indexOf("000010"));
    EXPECT_FALSE(b.contains("Codigo : 5 "));
    // O motor não limpa nem fecha o diálogo de cadastro.
    EXPECT_EQ(d.tipoEscolhido(), TipoImpressao::Matricial);
    EXPECT_TRUE(d.Ed3->isChecked());
}

TEST_F(Dialogo, OrdemEscolhidaEPeriodo)
{
    incluir(U("tbdespesa"), {{"COD", "000001"}, {"DESPESA", "PEDÁGIO"}, {"DATA", "10/03/2007"}});
    incluir(U("tbdespesa"), {{"COD", "000002"}, {"DESPESA", "ALIMENTAÇÃO"}, {"DATA", "15/03/2007"}});
    incluir(U("tbdespesa"), {{"COD", "000003"}, {"DESPESA", "COMBUSTÍVEL"}, {"DATA", "20/02/2007"}});
    TTarvelisco0013_2 d;
    d.Ed2->click();
    d.Eddata1->setText(U("01/03/2007"));
    d.Eddata2->setText(U("31/03/2007"));
    // Sorting by Despesa puts ALIMENTAÇÃO before PEDÁGIO. COMBUSTÍVEL is dated in February, so the
    // March period leaves it out.
    d.Ed_Ord->setCurrentText(U("Despesa"));
    d.escolherTipo(TipoImpressao::Arquivo);
    d.Edcam->setText(pasta.filePath(U("periodo")));
    d.Btn_Imprimir->click();
    EXPECT_EQ(caixas.textos(), QStringList({U("Arquivo gerado com sucesso.")}));
    // The engine adds ".txt" to the path typed in Edcam.
    const QByteArray b = lerArquivo(pasta.filePath(U("periodo.txt")));
    EXPECT_LT(b.indexOf("ALIMENTA"), b.indexOf("PED"));
    EXPECT_FALSE(b.contains("COMBUST"));
    // O diálogo de cadastro continua como estava: outra impressão é possível.
    EXPECT_EQ(d.Eddata1->text(), U("01/03/2007"));
    EXPECT_EQ(d.tipoEscolhido(), TipoImpressao::Arquivo);
}

TEST_F(Dialogo, GraficoGeraPreviaEmPdfNumerada)
{
    despesas(2);
    TTarvelisco0013_2 d;
    d.Ed1->click();
    d.escolherTipo(TipoImpressao::Grafico);
    // Two prints in a row produce 001.pdf and then 002.pdf, numbered in order in the preview
    // folder, and show no box.
    d.Btn_Imprimir->click();
    d.Btn_Imprimir->click();
    EXPECT_TRUE(QFileInfo::exists(dm->caminho(U("Previas/001.pdf"))));
    EXPECT_TRUE(QFileInfo::exists(dm->caminho(U("Previas/002.pdf"))));
    EXPECT_TRUE(caixas.vistas.isEmpty());
}

TEST_F(Dialogo, LimparVoltaAoEstadoInicial)
{
    TTarvelisco0011_2 d;
    d.Ed3->click();
    d.Edcod1->setText(U("000001"));
    d.escolherTipo(TipoImpressao::Arquivo);
    d.Edcam->setText(U("/tmp/x"));
    // Limpar unchecks the mode, clears and disables the code fields, goes back to no type and the
    // disabled default path, and resets the dates to today.
    d.Btn_Limpar->click();
    EXPECT_FALSE(d.Ed3->isChecked());
    EXPECT_EQ(d.Edcod1->text(), U(""));
    EXPECT_FALSE(d.Edcod1->isEnabled());
    EXPECT_EQ(d.tipoEscolhido(), TipoImpressao::Nenhum);
    EXPECT_EQ(d.Edcam->text(), QDir::toNativeSeparators(dm->caminho(U("Relatorios/cadcli"))));
    EXPECT_FALSE(d.Edcam->isEnabled());
    EXPECT_EQ(d.Eddata1->text(), U("20/03/2007"));
}

TEST_F(Dialogo, MostrarDialogoDeCadastroUsaUmaSoInstancia)
{
    // The first call shows the dialog. dialogoCadastro must then return the same instance, which
    // is non-modal.
    TDialogoCadastro *a = mostrarDialogoCadastro(Cadastro::Motociclistas);
    TDialogoCadastro *b = dialogoCadastro(Cadastro::Motociclistas);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a->isVisible());
    EXPECT_STREQ(a->metaObject()->className(), "TTarvelisco0012_2");
    EXPECT_FALSE(a->isModal());
    // Retornar hides the dialog. The test deletes the instance itself once it is done.
    a->Btn_Retornar->click();
    EXPECT_FALSE(a->isVisible());
    delete a;
}

}  // namespace
