// O clique na barra logo depois de digitar um campo, em cada tela de cadastro
// e de operação do programa montado: a saída do campo roda e a ação acontece
// já no primeiro clique.
#include "programamontado.h"

#include <QPushButton>
#include <QTest>
#include <functional>

using CliqueAposCampo = ProgramaMontado;

// Cada linha: a tela, o que se prepara antes, o campo digitado por último
// (o foco fica nele), o botão da barra e o efeito do primeiro clique (o
// registro gravado, ou a mensagem da própria ação quando ela confere algo).
TEST_F(CliqueAposCampo, AcaoNoPrimeiroClique)
{
    struct Caso {
        const char *tela;
        std::function<void(QWidget *)> preparar;
        const char *campo;
        const char *digitado;
        const char *botao;
        const char *tabela;    // ganha um registro no clique
        const char *mensagem;  // ou, quando a ação confere algo, a mensagem dela (e a tabela fica igual)
    };
    auto novo = [](QWidget *t) { clicar(t, "Btn_Novo"); };
    const Caso casos[] = {
        {"TTarvelisco0011_0",
         [&](QWidget *t) {
             novo(t);
             escrever(t, "Ed_Razsoc", "BETA SA");
         },
         "Ed_Valor", "5", "Btn_Gravar", "tbclientes", nullptr},
        {"TTarvelisco0012_0",
         [&](QWidget *t) {
             novo(t);
             escrever(t, "Ed_Nome", "JOAO");
         },
         "Ed_Salario", "1200", "Btn_Gravar", "tbmotociclista", nullptr},
        {"TTarvelisco0013_0", novo, "Ed_Desp", "ALMOCO", "Btn_Gravar", "tbdespesa", nullptr},
        {"TTarvelisco00Emp_0", novo, "Ed_CCor", "12345", "Btn_Gravar", "tbempresa",
         "Razão social do cliente deve ser preenchido."},
        {"TTarvelisco0061_0", novo, "Eddesc", "SERVICOS", "Btn_Gravar", "tbcadlanc", nullptr},
        // O código do tipo achado manda o foco ao valor: isso não é recusa.
        {"TTarvelisco0062_0",
         [&](QWidget *t) {
             novo(t);
             escrever(t, "Edcodc", "000001");
         },
         "Edcod", "1", "Btn_Gravar", "tblancamento", nullptr},
        {"TTarvelisco0063_0", novo, "Edcod", "1", "Btn_Gravar", "tblancamento", nullptr},
        {"TTarvelisco0063_0",
         [&](QWidget *t) {
             novo(t);
             escrever(t, "Edcod", "1");
         },
         "Edval", "80", "Btn_Gravar", "tblancamento", nullptr},
        {"TTarvelisco0022_0",
         [&](QWidget *t) {
             novo(t);
             escrever(t, "Edcodcli", "000001");
         },
         "Edvalor", "10", "Btn_Gravar", "tbrecibo", nullptr},
        {"TTarvelisco0051_0",
         [&](QWidget *t) {
             novo(t);
             digitar(t, "Edcod", "1");
             escrever(t, "Edmat", "NF1");
             escrever(t, "Edqtd", "1");
             clicar(t, "Btn_Gerar");
         },
         "Edvalor", "100", "Btn_Gravar", "tbdupfat", nullptr},
        {"TTarvelisco0021_0", novo, "Edcodcli", "1", "Btn_Gravar", "tbordem", nullptr},
        {"TTarvelisco0031_0", novo, "Edcodmot", "1", "Btn_Gravar", "tbentrdesp", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tela) + " " + c.campo);
        Tela *tela = abrir(c.tela);
        ASSERT_TRUE(tela);
        const qint64 antes = contar(u(c.tabela));
        c.preparar(tela);
        caixas.vistas.clear();
        digitar(tela, c.campo, c.digitado);
        clicar(tela, c.botao);
        if (c.mensagem) {
            EXPECT_EQ(caixas.textos().value(0).toStdString(), c.mensagem);
            EXPECT_EQ(contar(u(c.tabela)), antes);
        } else {
            EXPECT_EQ(caixas.textos().join(u("|")).toStdString(), "");
            EXPECT_EQ(contar(u(c.tabela)), antes + 1);
        }
        if (auto *b = controle<QPushButton>(tela, "Btn_Cancel"); b && b->isEnabled()) b->click();
        tela->close();
    }
}
