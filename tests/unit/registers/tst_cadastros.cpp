// Fluxo comum dos cadastros e o que os roteiros não alcançam: travas de outro
// usuário, escolha na pesquisa no meio de uma edição, fontes dos estados,
// listas fixas e editáveis, ordem do Enter e o registro único da empresa.
#include "apoio.h"
#include "common/barraferramentas.h"
#include "common/campomascara.h"
#include "output/dialogoimpressao.h"
#include "common/pesquisa.h"
#include "common/pesquisacadastros.h"
#include "common/pesquisarotas.h"
#include "registers/tarvelisco0011_0.h"
#include "registers/tarvelisco0012_0.h"
#include "registers/tarvelisco0013_0.h"
#include "registers/tarvelisco00emp_0.h"

#include <QRadioButton>
#include <QTest>

using B = BarraFerramentas;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

bool negrito(const QWidget *w) { return w->font().bold(); }

// Estado dos nove botões, na ordem da barra, como "111...".
std::string botoes(const TelaCadastro &t)
{
    std::string r;
    for (int i = 0; i < B::Total; ++i) r += t.ToolBar1->botao(B::Botao(i))->isEnabled() ? '1' : '0';
    return r;
}

}  // namespace

class Cadastros : public AmbienteCadastro {};

TEST_F(Cadastros, EstadosDaBarraEFontes)
{
    TTarvelisco0011_0 t;
    mostrar(&t);
    // Consulta: Gravar e Cancelar desligados; todo campo desabilitado em negrito.
    EXPECT_EQ(botoes(t), "110011111");
    // Todos os controles de dados da tela (os rádios do CNPJ/CPF também).
    ASSERT_EQ(t.ligacoes().size(), 36);
    for (const auto &l : t.ligacoes()) {
        EXPECT_FALSE(l.controle->isEnabled()) << l.controle->objectName().toStdString();
        EXPECT_TRUE(negrito(l.controle)) << l.controle->objectName().toStdString();
    }
    clicar(t.ToolBar1->botao(B::Novo));
    EXPECT_EQ(botoes(t), "001100000");
    EXPECT_TRUE(t.emEdicao());
    int fixos = 0;
    for (const auto &l : t.ligacoes()) {
        const QString nome = l.controle->objectName();
        fixos += nome == u("Ed_Codcli") || nome == u("Ed_Data");
        const bool fixo = nome == u("Ed_Codcli") || nome == u("Ed_Data");
        EXPECT_EQ(l.controle->isEnabled(), !fixo) << nome.toStdString();
        EXPECT_EQ(negrito(l.controle), nome == u("Ed_Codcli")) << nome.toStdString();
    }
    EXPECT_EQ(fixos, 2);
    clicar(t.ToolBar1->botao(B::Cancelar));
    EXPECT_EQ(botoes(t), "110011111");
    EXPECT_FALSE(t.emEdicao());
    EXPECT_TRUE(negrito(t.Ed_Razsoc));
}

TEST_F(Cadastros, ListasFixasNoNovoEEditaveisComRegistroCarregado)
{
    incluir(u("tbclientes"), {{u("CODCLI"), u("000003")}, {u("RAZAOSOCIAL"), u("ANTIGO")}, {u("UF1"), u("XX")},
                              {u("TIPOTEL1_1"), u("Recado")}, {u("SITUACAO"), u("INATIVO")}});
    TTarvelisco0011_0 t;
    mostrar(&t);
    clicar(t.ToolBar1->botao(B::Novo));
    for (QComboBox *c : {t.Cb_Est1, t.Cb_Est2, t.Cb_Tipofone1_1, t.Cb_Tipofone2_2, t.Cb_Situacli})
        EXPECT_FALSE(c->isEditable()) << c->objectName().toStdString();
    EXPECT_EQ(t.Cb_Est1->currentText(), QString());
    EXPECT_EQ(t.Cb_Situacli->currentText(), u("ATIVO"));
    // A situação tem o item vazio na lista.
    EXPECT_GE(t.Cb_Situacli->findText(QString()), 0);
    clicar(t.ToolBar1->botao(B::Cancelar));
    EXPECT_TRUE(t.Cb_Est1->isEditable());

    // Textos fora das listas aparecem como estão guardados.
    const pesquisa::Rota *r = pesquisa::rota(u("TTarvelisco0011_1"), u("clientes"));
    ASSERT_NE(r, nullptr);
    dados::Cursor c(dm->banco(), u("tbclientes"));
    c.abrir();
    TTarvelisco0011_1 dlg;
    ASSERT_TRUE(r->copiar(c, dlg));
    EXPECT_EQ(t.Cb_Est1->currentText(), u("XX"));
    EXPECT_EQ(t.Cb_Tipofone1_1->currentText(), u("Recado"));
    EXPECT_EQ(t.Cb_Situacli->currentText(), u("INATIVO"));
    // Vazio no dinheiro aparece como 0,00.
    EXPECT_EQ(t.Ed_Valor->text(), u("0,00"));
}

TEST_F(Cadastros, EscolhaNaPesquisaNoMeioDeUmNovoCancelaAEdicao)
{
    incluir(u("tbclientes"), {{u("CODCLI"), u("000001")}, {u("RAZAOSOCIAL"), u("PRIMEIRO")}});
    TTarvelisco0011_0 t;
    mostrar(&t);
    clicar(t.ToolBar1->botao(B::Novo));
    EXPECT_EQ(t.Ed_Codcli->text(), u("000002"));
    t.Ed_Razsoc->setText(u("DIGITADO NO NOVO"));

    dados::Cursor c(dm->banco(), u("tbclientes"));
    c.abrir();
    TTarvelisco0011_1 dlg;
    ASSERT_TRUE(pesquisa::rota(u("TTarvelisco0011_1"), u("clientes"))->copiar(c, dlg));

    EXPECT_FALSE(t.emEdicao());
    EXPECT_EQ(botoes(t), "110011111");
    EXPECT_EQ(t.Ed_Codcli->text(), u("000001"));
    EXPECT_EQ(t.Ed_Razsoc->text(), u("PRIMEIRO"));
    EXPECT_FALSE(t.Ed_Razsoc->isEnabled());
    EXPECT_EQ(contar(u("tbclientes")), 1);
}

TEST_F(Cadastros, RegistroEmEdicaoPorOutroUsuario)
{
    incluir(u("tbclientes"), {{u("CODCLI"), u("000001")}, {u("RAZAOSOCIAL"), u("PRIMEIRO")}});
    TTarvelisco0011_0 t;
    mostrar(&t);
    {
        dados::Cursor c(dm->banco(), u("tbclientes"));
        c.abrir();
        TTarvelisco0011_1 dlg;
        ASSERT_TRUE(pesquisa::rota(u("TTarvelisco0011_1"), u("clientes"))->copiar(c, dlg));
    }
    ASSERT_EQ(t.Ed_Razsoc->text(), u("PRIMEIRO"));

    dados::Cursor outro(dm->banco(), u("tbclientes"));
    outro.abrir();
    ASSERT_TRUE(outro.editar());

    clicar(t.ToolBar1->botao(B::Alterar));
    EXPECT_EQ(mensagens, QStringList{u("Este registro está sendo alterado por outro usuário.")});
    EXPECT_FALSE(t.emEdicao());
    EXPECT_FALSE(t.ToolBar1->botao(B::Gravar)->isEnabled());

    // Solta a trava: agora o Alterar entra em edição e segura o registro.
    outro.cancelar();
    mensagens.clear();
    clicar(t.ToolBar1->botao(B::Alterar));
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_TRUE(t.emEdicao());
    EXPECT_FALSE(outro.editar());

    // Sair do CNPJ durante a alteração não solta a trava do cadastro.
    t.Ed_Cnpj->setText(u("11.222.333/0001-81"));
    t.Ed_CnpjExit();
    EXPECT_FALSE(outro.editar());

    clicar(t.ToolBar1->botao(B::Gravar));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u("|")).toStdString();
    EXPECT_TRUE(outro.editar());  // gravado, a trava foi solta
    outro.cancelar();
}

TEST_F(Cadastros, ExcluirRegistroQueOutroJaExcluiuNaoApagaOVizinho)
{
    incluir(u("tbclientes"), {{u("CODCLI"), u("000001")}, {u("RAZAOSOCIAL"), u("PRIMEIRO")}});
    incluir(u("tbclientes"), {{u("CODCLI"), u("000002")}, {u("RAZAOSOCIAL"), u("SEGUNDO")}});
    TTarvelisco0011_0 t;
    mostrar(&t);
    t.Ed_Codcli->setText(u("000001"));
    {
        dados::Cursor outro(dm->banco(), u("tbclientes"));
        outro.abrir();
        ASSERT_TRUE(outro.localizarChave({u("000001")}));
        outro.excluir();
    }
    respostas.enqueue(msg::Resposta::Sim);
    clicar(t.ToolBar1->botao(B::Excluir));
    EXPECT_EQ(mensagens, QStringList{u("Deseja excluir este cliente?")});
    EXPECT_EQ(contar(u("tbclientes")), 1);
    EXPECT_EQ(campo(u("tbclientes"), u("Codcli"), u("000002"), u("RAZAOSOCIAL")), u("SEGUNDO"));
    EXPECT_EQ(t.Ed_Codcli->text(), QString());
}


// Enter anda pelos campos na ordem do formulário, pulando os desabilitados.
TEST_F(Cadastros, EnterSegueAOrdemDoFormulario)
{
    TTarvelisco0012_0 m;
    mostrar(&m);
    clicar(m.ToolBar1->botao(B::Novo));
    ASSERT_TRUE(m.Ed_Nome->hasFocus());
    const QList<QWidget *> ordem = {m.Ed_Nome, m.Ed_Cpf, m.Ed_Rg, m.Ed_Cnh, m.Ed_Cat, m.Ed_DtNasc,
                                    m.Ed_End, m.Ed_Bairro, m.Ed_Cep, m.Ed_Cid, m.Cb_Est, m.Ed_Ddd1,
                                    m.Ed_Tel1, m.Cb_Tipofone1, m.Ed_Ddd2, m.Ed_Tel2, m.Cb_Tipofone2,
                                    m.Ed_Mar, m.Ed_Mod, m.Ed_Ano, m.Ed_Plac, m.Ed_Obs, m.Ed_Valor,
                                    m.Ed_Salario, m.Cb_Sit};
    for (int i = 0; i + 1 < ordem.size(); ++i)
        EXPECT_EQ(campos::ProximoCampo(ordem[i]), ordem[i + 1]) << ordem[i]->objectName().toStdString();

    TTarvelisco0011_0 c;
    mostrar(&c);
    clicar(c.ToolBar1->botao(B::Novo));
    EXPECT_EQ(campos::ProximoCampo(c.Ed_Cnpj), c.Ed_Razsoc);
    EXPECT_EQ(campos::ProximoCampo(c.Ed_Razsoc), c.Ed_Inscest);
    EXPECT_EQ(campos::ProximoCampo(c.Ed_Contato1), c.Ed_End2);
    EXPECT_EQ(campos::ProximoCampo(c.Ed_Contato2), c.Ed_Banco);
    EXPECT_EQ(campos::ProximoCampo(c.Ed_CCor), c.Cb_Situacli);
    EXPECT_EQ(campos::ProximoCampo(c.Cb_Situacli), c.Ed_Valor);
}

TEST_F(Cadastros, DataDeNascimentoErradaNaoChegaATabela)
{
    TTarvelisco0012_0 t;
    mostrar(&t);
    const struct {
        const char *data;
        const char *mensagem;
    } casos[] = {
        {"31042007", "Dia incorreto, pois neste mês não tem dia 31"},
        {"10101899", "Ano incorreto!"},
        {"1010200", "Ano incorreto!"},
    };
    for (const auto &caso : casos) {
        mensagens.clear();
        clicar(t.ToolBar1->botao(B::Novo));
        t.Ed_Nome->setText(u("JOAO"));
        t.Ed_DtNasc->setText(u(caso.data));
        // Gravar direto pela barra: a saída do campo não rodou.
        clicar(t.ToolBar1->botao(B::Gravar));
        ASSERT_FALSE(mensagens.isEmpty()) << caso.data;
        EXPECT_EQ(mensagens.first(), u(caso.mensagem)) << caso.data;
        EXPECT_TRUE(t.emEdicao()) << caso.data;
        EXPECT_EQ(contar(u("tbmotociclista")), 0) << caso.data;
        clicar(t.ToolBar1->botao(B::Cancelar));
    }
    // 29/02/1900 passa pela regra dos anos divisíveis por 4, mas não existe.
    mensagens.clear();
    clicar(t.ToolBar1->botao(B::Novo));
    t.Ed_Nome->setText(u("JOAO"));
    t.Ed_DtNasc->setText(u("29021900"));
    clicar(t.ToolBar1->botao(B::Gravar));
    EXPECT_EQ(mensagens.size(), 1);
    EXPECT_EQ(contar(u("tbmotociclista")), 0);
    EXPECT_TRUE(t.emEdicao());
}

TEST_F(Cadastros, DespesaEscolhidaNaPesquisaMostraADataDoDia)
{
    incluir(u("tbdespesa"), {{u("COD"), u("000004")}, {u("DESPESA"), u("COMBUSTIVEL")}, {u("DATA"), u("01/02/2007")}});
    TTarvelisco0013_0 t;
    mostrar(&t);
    dados::Cursor c(dm->banco(), u("tbdespesa"));
    c.abrir();
    TTarvelisco0013_1 dlg;
    ASSERT_TRUE(pesquisa::rota(u("TTarvelisco0013_1"), u("despesa"))->copiar(c, dlg));
    EXPECT_EQ(t.Ed_Cod->text(), u("000004"));
    EXPECT_EQ(t.Ed_Desp->text(), u("COMBUSTIVEL"));
    EXPECT_EQ(t.Ed_Data->text(), u("10/03/2008"));
}

class Empresa : public AmbienteCadastro {};

TEST_F(Empresa, RegistroUnicoNovoEAlterar)
{
    TTarvelisco00Emp_0 t;
    mostrar(&t);
    t.exibir();
    // Sem empresa: Novo, Excluir, Limpar e Retornar.
    EXPECT_EQ(botoes(t), "100010101");
    clicar(t.ToolBar1->botao(B::Novo));
    EXPECT_EQ(botoes(t), "001100000");
    EXPECT_TRUE(t.Ed_Razsoc->hasFocus());
    t.Ed_Razsoc->setText(u("Minha Empresa Ltda"));
    t.Ed_Site->setText(u("www.Minha.com.br"));
    clicar(t.ToolBar1->botao(B::Gravar));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u("|")).toStdString();
    EXPECT_EQ(contar(u("tbempresa")), 1);
    // Carregada de novo, com a caixa como foi digitada.
    EXPECT_EQ(t.Ed_Razsoc->text(), u("Minha Empresa Ltda"));
    EXPECT_EQ(t.Ed_Data->text(), u("10/03/2008"));
    EXPECT_EQ(botoes(t), "010010101");

    // Segunda gravação muda o mesmo registro.
    clicar(t.ToolBar1->botao(B::Alterar));
    t.Ed_Razsoc->setText(u("Outra Razão"));
    clicar(t.ToolBar1->botao(B::Gravar));
    EXPECT_EQ(contar(u("tbempresa")), 1);
    EXPECT_EQ(t.Ed_Razsoc->text(), u("Outra Razão"));
    EXPECT_EQ(t.Ed_Site->text(), u("www.Minha.com.br"));

    // Reativar a tela no meio de uma edição não troca o que foi digitado.
    clicar(t.ToolBar1->botao(B::Alterar));
    t.Ed_Razsoc->setText(u("Digitando"));
    t.exibir();
    EXPECT_EQ(t.Ed_Razsoc->text(), u("Digitando"));
    clicar(t.ToolBar1->botao(B::Cancelar));
    EXPECT_EQ(t.Ed_Razsoc->text(), u("Outra Razão"));

    // Excluída, Novo volta.
    respostas.enqueue(msg::Resposta::Sim);
    clicar(t.ToolBar1->botao(B::Excluir));
    EXPECT_EQ(mensagens.last(), u("Deseja excluir este item?"));
    EXPECT_EQ(contar(u("tbempresa")), 0);
    t.exibir();
    EXPECT_EQ(botoes(t), "100010101");
}

TEST_F(Empresa, RegistroSemRazaoSocialGuardadoEAlteradoNaoDuplicado)
{
    incluir(u("tbempresa"), {{u("RAZAOSOCIAL"), QString(QLatin1String(""))}, {u("NOMEFAN"), u("Antiga")}});
    TTarvelisco00Emp_0 t;
    mostrar(&t);
    t.exibir();
    EXPECT_TRUE(t.ToolBar1->botao(B::Novo)->isEnabled());
    clicar(t.ToolBar1->botao(B::Novo));
    t.Ed_Razsoc->setText(u("Agora Tem Nome"));
    clicar(t.ToolBar1->botao(B::Gravar));
    EXPECT_EQ(contar(u("tbempresa")), 1);
    EXPECT_EQ(t.Ed_Razsoc->text(), u("Agora Tem Nome"));
}

TEST_F(Empresa, RegistroTravadoPorOutroUsuario)
{
    incluir(u("tbempresa"), {{u("RAZAOSOCIAL"), u("Empresa")}});
    TTarvelisco00Emp_0 t;
    mostrar(&t);
    t.exibir();
    dados::Cursor outro(dm->banco(), u("tbempresa"));
    outro.abrir();
    ASSERT_TRUE(outro.editar());
    clicar(t.ToolBar1->botao(B::Alterar));
    EXPECT_EQ(mensagens, QStringList{u("Este registro está sendo alterado por outro usuário.")});
    EXPECT_FALSE(t.emEdicao());
    outro.cancelar();
}

// "&Imprimir" mostra o diálogo de impressão do cadastro, sem esperar.
TEST_F(Cadastros, ImprimirMostraODialogoDaListagem)
{
    TTarvelisco0011_0 c;
    TTarvelisco0012_0 m;
    TTarvelisco0013_0 d;
    const std::pair<TelaCadastro *, saida::Cadastro> casos[] = {
        {&c, saida::Cadastro::Clientes}, {&m, saida::Cadastro::Motociclistas}, {&d, saida::Cadastro::Despesas}};
    for (const auto &caso : casos) {
        mostrar(caso.first);
        saida::TDialogoCadastro *dlg = saida::dialogoCadastro(caso.second);
        dlg->hide();
        clicar(caso.first->ToolBar1->botao(B::Imprimir));
        EXPECT_TRUE(dlg->isVisible()) << caso.first->objectName().toStdString();
        EXPECT_FALSE(dlg->isModal());
        dlg->hide();
    }
}

// Sem próximo código (último não numérico, ou "999999" sem código de seis
// algarismos livre) o "&Novo" avisa e volta à consulta: nunca um código
// inventado ou cortado que a gravação jogaria sobre outro registro.
TEST_F(Cadastros, NovoSemProximoCodigoAvisaEVoltaAConsulta)
{
    incluir(u("tbdespesa"), {{u("COD"), u("ABC")}, {u("DESPESA"), u("IMPORTADA")}});
    incluir(u("tbclientes"), {{u("CODCLI"), u("100000")}, {u("RAZAOSOCIAL"), u("CEM MIL")}});
    incluir(u("tbclientes"), {{u("CODCLI"), u("999999")}, {u("RAZAOSOCIAL"), u("ULTIMO")}});
    TTarvelisco0013_0 despesas;
    TTarvelisco0011_0 clientes;
    const struct {
        TelaCadastro *tela;
        QLineEdit *codigo;
        const char *trecho;
    } casos[] = {
        {&despesas, despesas.Ed_Cod, "\"ABC\""},
        {&clientes, clientes.Ed_Codcli, "Não há mais códigos livres"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.trecho);
        mensagens.clear();
        mostrar(c.tela);
        clicar(c.tela->ToolBar1->botao(B::Novo));
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_TRUE(mensagens[0].contains(u(c.trecho))) << mensagens[0].toStdString();
        EXPECT_FALSE(c.tela->emEdicao());
        EXPECT_EQ(c.codigo->text(), QString());
    }
    EXPECT_EQ(campo(u("tbclientes"), u("Codcli"), u("100000"), u("RAZAOSOCIAL")), u("CEM MIL"));
    EXPECT_EQ(contar(u("tbclientes")), 2);
}

// "&Novo" só inclui: o código que outro gravou entre o Novo e o Gravar não é
// sobrescrito; a tela propõe o seguinte e o segundo Gravar inclui.
TEST_F(Cadastros, NovoNaoSobrescreveRegistroGravadoPorOutro)
{
    TTarvelisco0013_0 t;
    mostrar(&t);
    clicar(t.ToolBar1->botao(B::Novo));
    ASSERT_EQ(t.Ed_Cod->text(), u("000001"));
    t.Ed_Desp->setText(u("PEDAGIO"));
    incluir(u("tbdespesa"), {{u("COD"), u("000001")}, {u("DESPESA"), u("DE OUTRA TELA")}});
    clicar(t.ToolBar1->botao(B::Gravar));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].contains(u("000001 já está cadastrado"))) << mensagens[0].toStdString();
    EXPECT_EQ(campo(u("tbdespesa"), u("COD"), u("000001"), u("DESPESA")), u("DE OUTRA TELA"));
    EXPECT_TRUE(t.emEdicao());
    EXPECT_EQ(t.Ed_Cod->text(), u("000002"));
    EXPECT_EQ(t.Ed_Desp->text(), u("PEDAGIO"));
    clicar(t.ToolBar1->botao(B::Gravar));
    EXPECT_EQ(campo(u("tbdespesa"), u("COD"), u("000002"), u("DESPESA")), u("PEDAGIO"));
    EXPECT_EQ(contar(u("tbdespesa")), 2);
}

// "&Alterar" de um registro que outro já excluiu avisa e não entra em
// edição (a gravação incluiria de novo o excluído).
TEST_F(Cadastros, AlterarDeRegistroExcluidoNaoInclui)
{
    incluir(u("tbdespesa"), {{u("COD"), u("000003")}, {u("DESPESA"), u("LANCHE")}});
    TTarvelisco0013_0 t;
    mostrar(&t);
    t.Ed_Cod->setText(u("000003"));
    t.Ed_Desp->setText(u("LANCHE"));
    {
        dados::Cursor outro(dm->banco(), u("tbdespesa"));
        outro.abrir();
        ASSERT_TRUE(outro.localizarChave({u("000003")}));
        outro.excluir();
    }
    clicar(t.ToolBar1->botao(B::Alterar));
    EXPECT_EQ(mensagens, QStringList{u("Este registro foi excluído por outro usuário.")});
    EXPECT_FALSE(t.emEdicao());
    EXPECT_EQ(t.Ed_Cod->text(), QString());
    EXPECT_EQ(contar(u("tbdespesa")), 0);
}

// Cancelar com um valor errado no campo focado sai da edição (não confere).
TEST_F(Cadastros, CancelarComCampoErradoNaoPrendeOUsuario)
{
    TTarvelisco0012_0 t;
    mostrar(&t);
    clicar(t.ToolBar1->botao(B::Novo));
    t.Ed_DtNasc->setFocus();
    t.Ed_DtNasc->setText(u("31042007"));
    QTest::mouseClick(t.ToolBar1->botao(B::Gravar), Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{u("Dia incorreto, pois neste mês não tem dia 31")});
    EXPECT_TRUE(t.emEdicao());
    mensagens.clear();
    QTest::mouseClick(t.ToolBar1->botao(B::Cancelar), Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u("|")).toStdString();
    EXPECT_FALSE(t.emEdicao());
    EXPECT_EQ(contar(u("tbmotociclista")), 0);
}

// A barra não toma o foco: o Gravar conclui antes a saída do campo focado,
// e o valor digitado vai formatado e inteiro para a tabela.
TEST_F(Cadastros, GravarPelaBarraConcluiOCampoFocado)
{
    TTarvelisco0011_0 t;
    mostrar(&t);
    const struct {
        const char *digitado;
        const char *gravado;
    } casos[] = {{"150000", "150000,00"}, {"12345", "12345,00"}, {"0,5", "0,50"}};
    for (const auto &c : casos) {
        clicar(t.ToolBar1->botao(B::Novo));
        const QString cod = t.Ed_Codcli->text();
        t.Ed_Razsoc->setText(u("CLIENTE ") + u(c.digitado));
        t.Ed_Valor->setFocus();
        t.Ed_Valor->selectAll();
        QTest::keyClicks(t.Ed_Valor, u(c.digitado));
        QTest::mouseClick(t.ToolBar1->botao(B::Gravar), Qt::LeftButton);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u("|")).toStdString();
        EXPECT_EQ(campo(u("tbclientes"), u("Codcli"), cod, u("VALOR")), u(c.gravado)) << c.digitado;
    }
}

// O texto dos campos com máscara é gravado com os literais; a data de
// nascimento vazia fica vazia. O teste de "tudo em branco" compara os textos
// dos controles, então a empresa em branco pede a razão social.
TEST_F(Cadastros, CamposComMascaraGravamOTextoDoControle)
{
    TTarvelisco0012_0 m;
    mostrar(&m);
    clicar(m.ToolBar1->botao(B::Novo));
    const QString cod = m.Ed_Cod->text();
    m.Ed_Nome->setText(u("JOAO"));
    clicar(m.ToolBar1->botao(B::Gravar));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u("|")).toStdString();
    const struct {
        const char *campo, *texto;
    } gravados[] = {
        // A tabela guarda o texto sem os brancos à direita.
        {"CEP", "     -"}, {"TELEFONE1", "    -"}, {"CPF", "   .   .   -"},
        {"ANO", "    /"},  {"PLACA", "   -"},     {"DTNASC", ""},
    };
    for (const auto &g : gravados)
        EXPECT_EQ(campo(u("tbmotociclista"), u("COD"), cod, u(g.campo)), u(g.texto)) << g.campo;

    TTarvelisco00Emp_0 e;
    mostrar(&e);
    e.exibir();
    clicar(e.ToolBar1->botao(B::Novo));
    clicar(e.ToolBar1->botao(B::Gravar));
    EXPECT_EQ(mensagens, QStringList{u("Razão social do cliente deve ser preenchido.")});
    EXPECT_EQ(contar(u("tbempresa")), 0);
}

// Texto guardado maior que o limite de digitação aparece inteiro.
TEST_F(Cadastros, TextoGuardadoMaiorQueOLimiteCarregaInteiro)
{
    const QString longa = u("DESPESA COM CINQUENTA CARACTERES NA TABELA ANTIGA!");
    ASSERT_EQ(longa.size(), 50);
    incluir(u("tbdespesa"), {{u("COD"), u("000004")}, {u("DESPESA"), longa}});
    TTarvelisco0013_0 t;
    mostrar(&t);
    dados::Cursor c(dm->banco(), u("tbdespesa"));
    c.abrir();
    TTarvelisco0013_1 dlg;
    ASSERT_TRUE(pesquisa::rota(u("TTarvelisco0013_1"), u("despesa"))->copiar(c, dlg));
    EXPECT_EQ(t.Ed_Desp->text(), longa);
}

// O CNPJ de um cliente já cadastrado, digitado num "&Novo", carrega esse
// cliente; a gravação então o altera (não é uma inclusão com código repetido).
TEST_F(Cadastros, CnpjJaCadastradoNoNovoPassaAAlterarOCliente)
{
    incluir(u("tbclientes"), {{u("CODCLI"), u("000007")}, {u("RAZAOSOCIAL"), u("EXISTENTE")},
                              {u("CNPJ"), u("11.222.333/0001-81")}});
    TTarvelisco0011_0 t;
    mostrar(&t);
    clicar(t.ToolBar1->botao(B::Novo));
    ASSERT_EQ(t.Ed_Codcli->text(), u("000008"));
    t.Rb_Cnpj->click();
    t.Ed_Cnpj->setText(u("11222333000181"));
    // Gravar com o foco no CNPJ: a saída carrega o cliente e a gravação para,
    // para o usuário ver o que foi carregado.
    QTest::mouseClick(t.ToolBar1->botao(B::Gravar), Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{u("Número do CNPJ ou CPF já cadastrado.")});
    EXPECT_EQ(t.Ed_Codcli->text(), u("000007"));
    EXPECT_TRUE(t.emEdicao());
    EXPECT_EQ(t.operacao(), TelaCadastro::Operacao::Alteracao);
    mensagens.clear();
    t.Ed_Razsoc->setText(u("EXISTENTE ALTERADO"));
    QTest::mouseClick(t.ToolBar1->botao(B::Gravar), Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u("|")).toStdString();
    EXPECT_EQ(contar(u("tbclientes")), 1);
    EXPECT_EQ(campo(u("tbclientes"), u("Codcli"), u("000007"), u("RAZAOSOCIAL")), u("EXISTENTE ALTERADO"));
}
