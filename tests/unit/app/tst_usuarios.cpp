// "Trocar Senha" e "Usuários": as mensagens de cada recusa, o que fica
// gravado, o login que passa a valer e as entradas novas no fim dos menus.
#include "programamontado.h"
#include "app/tarvelisco000_0.h"
#include "common/acessodados.h"
#include "common/senhaacesso.h"
#include "common/telasenhaacesso.h"
#include "nucleo/usuarios.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

const char *kEntregue = "TARVELISCO QUORVANE";

class Usuarios : public ProgramaMontado {
protected:
    TTarvelisco000_0 *principal() { return programa->principal(); }

    // O login do quadro da janela principal, como o usuário.
    void entrar(const char *nome, const char *senha)
    {
        principal()->ativar();
        principal()->findChild<QComboBox *>(u("DBLCBUsuario"))->setCurrentText(u(nome));
        principal()->findChild<QLineEdit *>(u("Edsenha"))->setText(u(senha));
        principal()->findChild<QPushButton *>(u("Btn_Ok"))->click();
    }

    bool confere(const char *nome, const char *senha)
    {
        return usuarios::senhaConfere(programa->dados()->banco(), u(nome), u(senha));
    }

    // A tela de usuários aberta pelo menu, depois da senha de acesso.
    Tela *telaUsuarios()
    {
        senhaacesso::gravar(u("ACESSO"));
        principal()->entrada(u("Usuarios1"))->trigger();
        auto *senha = telas::buscar<TelaSenha>(u("TTarvelisco0014_05"));
        if (!senha) return nullptr;
        digitar(senha, "Edsenha", "ACESSO");
        clicar(senha, "Btn_Confirmar");
        EXPECT_FALSE(senha->isVisible());
        auto *tela = telas::buscar<Tela>(u("TTarvelisco0017_0"));
        if (!tela || !tela->isVisible()) return nullptr;
        tela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(tela));
        return tela;
    }

    static void preencherNovo(Tela *t, const char *nome, const char *senha1, const char *senha2)
    {
        clicar(t, "Btn_Novo");
        digitar(t, "Ed_Usuario", nome);
        digitar(t, "Ed_Senha1", senha1);
        digitar(t, "Ed_Senha2", senha2);
    }

    static void mostrarUsuario(Tela *t, const char *nome)
    {
        auto *g = controle<QTableWidget>(t, "Grade");
        const auto achados = g->findItems(u(nome), Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << nome;
        g->setCurrentCell(achados[0]->row(), 0);
    }

    QStringList itensDoLogin()
    {
        auto *c = principal()->findChild<QComboBox *>(u("DBLCBUsuario"));
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }
};

QStringList nomesDasAcoes(QAction *menu)
{
    QStringList r;
    for (QAction *a : menu->menu()->actions()) r << a->objectName();
    return r;
}

// As entradas antigas ficam nas mesmas posições; as novas vão no fim.
TEST_F(Usuarios, EntradasNovasNoFimDosMenus)
{
    EXPECT_EQ(nomesDasAcoes(principal()->entrada(u("Cadastro1"))),
              (QStringList{u("Clientes1"), u("Motorista1"), u("Despesas1"), u("N2"), u("ParametrosIniciais1"),
                           u("N11"), u("PermissodeAcesso1"), u("Usuarios1")}));
    EXPECT_EQ(nomesDasAcoes(principal()->entrada(u("Sair1"))),
              (QStringList{u("AbandonaroSistema1"), u("N1"), u("DadosdaEmpresa1"), u("N3"),
                           u("DescriodosMdulosdoSistema1"), u("N12"), u("TrocarSenha1")}));
    EXPECT_EQ(principal()->entrada(u("TrocarSenha1"))->text(), u("Trocar Senha"));
    EXPECT_EQ(principal()->entrada(u("TrocarSenha1"))->statusTip(), u("Trocar a senha do usuário"));
    EXPECT_EQ(principal()->entrada(u("Usuarios1"))->text(), u("Usuários"));
}

// Sem login não há de quem trocar a senha; "Usuários" é guardada pela senha
// de acesso, não pelas permissões, e fica usável nos dois casos.
TEST_F(Usuarios, TrocarSenhaSoDepoisDoLogin)
{
    principal()->ativar();
    EXPECT_FALSE(principal()->entrada(u("TrocarSenha1"))->isEnabled());
    EXPECT_TRUE(principal()->entrada(u("Usuarios1"))->isEnabled());
    entrar(kEntregue, "TORQUE");
    ASSERT_TRUE(principal()->logado());
    EXPECT_TRUE(principal()->entrada(u("TrocarSenha1"))->isEnabled());
    EXPECT_TRUE(principal()->entrada(u("Usuarios1"))->isEnabled());
}

// Cada recusa tem a sua mensagem e não muda a senha; a troca certa grava a
// nova, fecha a tela, e o login seguinte só aceita a nova.
TEST_F(Usuarios, TrocaDaPropriaSenha)
{
    entrar(kEntregue, "TORQUE");
    ASSERT_TRUE(principal()->logado());
    struct Caso {
        const char *atual, *nova, *confirma;
        const char *mensagem;
        const char *vale;         // a senha gravada depois
        bool visivel;             // a tela depois
        const char *focoEsperado;
        bool atualFicou;          // Edatual ainda com o digitado
    };
    const Caso casos[] = {
        {"TORQUE", "", "", "Digite a nova senha!", "TORQUE", true, "Ednova", true},
        {"ERRADA", "NOVA", "NOVA", "Senha atual está incorreta!", "TORQUE", true, "Edatual", false},
        {"", "NOVA", "NOVA", "Senha atual está incorreta!", "TORQUE", true, "Edatual", false},
        {"TORQUE", "NOVA", "OUTRA", "A confirmação não confere com a nova senha!", "TORQUE", true, "Ednova", true},
        {"torque", "nova", "nova", "Senha alterada com sucesso.", "NOVA", false, nullptr, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        principal()->entrada(u("TrocarSenha1"))->trigger();
        auto *t = telas::buscar<Tela>(u("TTarvelisco0016_0"));
        ASSERT_TRUE(t && t->isVisible());
        EXPECT_EQ(controle(t, "Ed_Usuario")->text(), u(kEntregue));
        EXPECT_FALSE(controle(t, "Ed_Usuario")->isEnabled());
        t->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(t));
        digitar(t, "Edatual", c.atual);
        digitar(t, "Ednova", c.nova);
        digitar(t, "Edconfirma", c.confirma);
        caixas.vistas.clear();
        clicar(t, "Btn_Confirmar");
        EXPECT_EQ(caixas.textos(), QStringList{u(c.mensagem)});
        EXPECT_TRUE(confere(kEntregue, c.vale));
        EXPECT_EQ(t->isVisible(), c.visivel);
        if (c.focoEsperado) {
            EXPECT_EQ(QApplication::focusWidget(), controle(t, c.focoEsperado));
            EXPECT_EQ(controle(t, "Edatual")->text().isEmpty(), !c.atualFicou);
        }
        if (!c.atualFicou) {
            for (const char *e : {"Edatual", "Ednova", "Edconfirma"}) EXPECT_EQ(controle(t, e)->text(), QString()) << e;
        }
    }

    // O próximo início do programa, na mesma pasta: só a nova entra.
    programa.reset();
    programa = std::make_unique<Programa>(OpcoesPrograma{pasta.path(), false, false, QString()});
    ASSERT_TRUE(programa->iniciar());
    caixas.vistas.clear();
    entrar(kEntregue, "TORQUE");
    EXPECT_EQ(caixas.textos(), QStringList{u("Senha do usuário está incorreto!")});
    EXPECT_FALSE(principal()->logado());
    entrar(kEntregue, "NOVA");
    EXPECT_TRUE(principal()->logado());
}

// Como nas telas da senha de acesso: a terceira senha atual errada nesta
// tela encerra o programa, mesmo com uma troca certa no meio.
TEST_F(Usuarios, TerceiraSenhaAtualErradaEncerra)
{
    entrar(kEntregue, "TORQUE");
    QSignalSpy encerrou(principal(), &TTarvelisco000_0::encerrou);
    auto tentar = [&](const char *atual, const char *nova) {
        principal()->entrada(u("TrocarSenha1"))->trigger();
        auto *t = telas::buscar<Tela>(u("TTarvelisco0016_0"));
        digitar(t, "Edatual", atual);
        digitar(t, "Ednova", nova);
        digitar(t, "Edconfirma", nova);
        clicar(t, "Btn_Confirmar");
    };
    tentar("ERRADA1", "X");
    tentar("TORQUE", "NOVA");
    tentar("ERRADA2", "X");
    EXPECT_EQ(encerrou.count(), 0);
    tentar("ERRADA3", "X");
    EXPECT_EQ(encerrou.count(), 1);
}

// Sem senha de acesso guardada nenhuma senha abriria a tela: a mensagem diz
// onde cadastrá-la e a tentativa não conta.
TEST_F(Usuarios, SemSenhaDeAcessoDizOndeCadastrar)
{
    principal()->entrada(u("Usuarios1"))->trigger();
    auto *senha = telas::buscar<TelaSenhaAcesso>(u("TTarvelisco0014_05"));
    ASSERT_TRUE(senha && senha->isVisible());
    for (int i = 0; i < 3; ++i) {
        digitar(senha, "Edsenha", "QUALQUER");
        clicar(senha, "Btn_Confirmar");
    }
    EXPECT_EQ(caixas.vistas.size(), 3);
    EXPECT_TRUE(caixas.textos().value(0).startsWith(u("Não há senha de acesso cadastrada.")));
    EXPECT_EQ(senha->falhasSenha(), 0);
    EXPECT_FALSE(telas::buscar(u("TTarvelisco0017_0"))->isVisible());
    EXPECT_EQ(controle(senha, "Edsenha")->text(), QString());
}

// O novo usuário entra com as permissões marcadas e aparece já na lista do login.
TEST_F(Usuarios, InclusaoComPermissoesENoLoginNaHora)
{
    Tela *t = telaUsuarios();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->windowTitle(), u("Usuários"));
    EXPECT_EQ(controle<QCheckBox>(t, "Ck_Cadastro1")->text(), u("Clientes"));
    EXPECT_EQ(controle<QCheckBox>(t, "Ck_Relatorio9")->text(), u("Duplicatas/Faturas em Aberto - Por Período"));
    EXPECT_EQ(controle<QCheckBox>(t, "Ck_Backup")->text(), u("Abandonar o Sistema"));

    preencherNovo(t, "joao silva", "s1", "s1");
    EXPECT_EQ(controle(t, "Ed_Usuario")->text(), u("JOAO SILVA"));
    controle<QCheckBox>(t, "Ck_Cadastro1")->setChecked(true);
    controle<QCheckBox>(t, "Ck_Backup")->setChecked(true);
    clicar(t, "Btn_Gravar");
    EXPECT_EQ(caixas.textos(), QStringList());
    EXPECT_TRUE(itensDoLogin().contains(u("JOAO SILVA")));
    EXPECT_FALSE(controle(t, "Ed_Usuario")->isEnabled());  // de volta à consulta

    const usuarios::Usuario joao = usuarios::ler(programa->dados()->banco(), u("JOAO SILVA"));
    EXPECT_TRUE(joao.permissoes.value(u("Cadastro1")));
    EXPECT_TRUE(joao.permissoes.value(u("Backup")));
    EXPECT_FALSE(joao.permissoes.value(u("Cadastro2")));
    EXPECT_FALSE(joao.bloqueado);

    entrar("JOAO SILVA", "S1");
    ASSERT_TRUE(principal()->logado());
    EXPECT_TRUE(principal()->entrada(u("Clientes1"))->isEnabled());
    EXPECT_FALSE(principal()->entrada(u("Motorista1"))->isEnabled());
}

TEST_F(Usuarios, InclusaoRecusada)
{
    Tela *t = telaUsuarios();
    ASSERT_TRUE(t);
    struct Caso {
        const char *nome, *senha1, *senha2;
        const char *mensagem;
        const char *foco;
    };
    const Caso casos[] = {
        {"   ", "A", "A", "Digite o nome do usuário!", "Ed_Usuario"},
        {"MARIA", "", "", "Digite a senha do usuário!", "Ed_Senha1"},
        {"MARIA", "A", "B", "A confirmação não confere com a senha!", "Ed_Senha1"},
        {kEntregue, "A", "A", "Usuário já cadastrado!", "Ed_Usuario"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        preencherNovo(t, c.nome, c.senha1, c.senha2);
        caixas.vistas.clear();
        clicar(t, "Btn_Gravar");
        EXPECT_EQ(caixas.textos(), QStringList{u(c.mensagem)});
        EXPECT_EQ(QApplication::focusWidget(), controle(t, c.foco));
        EXPECT_TRUE(controle<QPushButton>(t, "Btn_Gravar")->isEnabled());  // segue em edição
        clicar(t, "Btn_Cancel");
    }
    EXPECT_EQ(contar(u("tbusuario")), 1);
}

// Bloquear e desbloquear; o bloqueado ouve "Usuário bloqueado!" no login.
TEST_F(Usuarios, BloqueioNoLogin)
{
    Tela *t = telaUsuarios();
    ASSERT_TRUE(t);
    preencherNovo(t, "ANA", "A1", "A1");
    clicar(t, "Btn_Gravar");
    mostrarUsuario(t, "ANA");
    clicar(t, "Btn_Alterar");
    controle<QComboBox>(t, "Cb_Situacao")->setCurrentIndex(1);
    clicar(t, "Btn_Gravar");
    ASSERT_EQ(caixas.textos(), QStringList());
    EXPECT_TRUE(usuarios::ler(programa->dados()->banco(), u("ANA")).bloqueado);
    EXPECT_EQ(controle<QTableWidget>(t, "Grade")->item(0, 1)->text(), u("BLOQUEADO"));

    entrar("ANA", "ERRADA");
    EXPECT_EQ(caixas.textos(), QStringList{u("Senha do usuário está incorreto!")});
    caixas.vistas.clear();
    entrar("ANA", "A1");
    EXPECT_EQ(caixas.textos(), QStringList{u("Usuário bloqueado!")});
    EXPECT_EQ(caixas.vistas.value(0).titulo, u("ATENÇÃO !!!"));
    EXPECT_FALSE(principal()->logado());

    mostrarUsuario(t, "ANA");
    clicar(t, "Btn_Alterar");
    controle<QComboBox>(t, "Cb_Situacao")->setCurrentIndex(0);
    clicar(t, "Btn_Gravar");
    caixas.vistas.clear();
    entrar("ANA", "A1");
    EXPECT_EQ(caixas.textos(), QStringList());
    EXPECT_TRUE(principal()->logado());
}

// A senha redefinida (digitada duas vezes) passa a valer; em branco fica a antiga.
TEST_F(Usuarios, RedefinicaoDeSenha)
{
    Tela *t = telaUsuarios();
    ASSERT_TRUE(t);
    mostrarUsuario(t, kEntregue);
    clicar(t, "Btn_Alterar");
    clicar(t, "Btn_Gravar");
    EXPECT_TRUE(confere(kEntregue, "TORQUE"));

    clicar(t, "Btn_Alterar");
    digitar(t, "Ed_Senha1", "NOVA");
    digitar(t, "Ed_Senha2", "NOVX");
    clicar(t, "Btn_Gravar");
    EXPECT_EQ(caixas.textos(), QStringList{u("A confirmação não confere com a senha!")});
    EXPECT_TRUE(confere(kEntregue, "TORQUE"));
    digitar(t, "Ed_Senha1", "NOVA");
    digitar(t, "Ed_Senha2", "NOVA");
    clicar(t, "Btn_Gravar");
    EXPECT_TRUE(confere(kEntregue, "NOVA"));
    EXPECT_FALSE(confere(kEntregue, "TORQUE"));
}

// O único usuário com tudo não perde nada: nem permissão, nem desbloqueio,
// nem o registro; a tela continua na edição com o que foi marcado.
TEST_F(Usuarios, UltimoAdministradorFica)
{
    Tela *t = telaUsuarios();
    ASSERT_TRUE(t);
    const QString regra = u("Deve restar ao menos um usuário desbloqueado com todas as permissões!");
    mostrarUsuario(t, kEntregue);
    clicar(t, "Btn_Alterar");
    controle<QCheckBox>(t, "Ck_Caixa4")->setChecked(false);
    clicar(t, "Btn_Gravar");
    EXPECT_EQ(caixas.textos(), QStringList{regra});
    EXPECT_TRUE(controle<QPushButton>(t, "Btn_Gravar")->isEnabled());
    clicar(t, "Btn_Cancel");
    EXPECT_TRUE(controle<QCheckBox>(t, "Ck_Caixa4")->isChecked());
    EXPECT_TRUE(usuarios::ler(programa->dados()->banco(), u(kEntregue)).permissoes.value(u("Caixa4")));

    caixas.vistas.clear();
    caixas.respostas.enqueue(msg::Resposta::Sim);
    clicar(t, "Btn_Excluir");
    EXPECT_EQ(caixas.textos(), (QStringList{u("Deseja excluir este usuário?"), regra}));
    EXPECT_EQ(contar(u("tbusuario")), 1);
}

// Excluir pergunta (Não muda nada); quem está usando o sistema não é
// excluído; as ordens de quem saiu ficam com o nome dele.
TEST_F(Usuarios, Exclusao)
{
    Tela *t = telaUsuarios();
    ASSERT_TRUE(t);
    preencherNovo(t, "PEDRO", "P", "P");
    clicar(t, "Btn_Gravar");
    incluir(u("tbordem"), {{"COMANDA", "0000000001"}, {"ATENDENTE", "PEDRO"}});
    entrar(kEntregue, "TORQUE");
    ASSERT_TRUE(principal()->logado());

    mostrarUsuario(t, kEntregue);
    clicar(t, "Btn_Excluir");
    EXPECT_EQ(caixas.textos(), QStringList{u("O usuário que está usando o sistema não pode ser excluído!")});

    mostrarUsuario(t, "PEDRO");
    caixas.vistas.clear();
    caixas.respostas.enqueue(msg::Resposta::Nao);
    clicar(t, "Btn_Excluir");
    EXPECT_EQ(contar(u("tbusuario")), 2);
    caixas.respostas.enqueue(msg::Resposta::Sim);
    clicar(t, "Btn_Excluir");
    EXPECT_EQ(caixas.textos(), (QStringList{u("Deseja excluir este usuário?"), u("Deseja excluir este usuário?")}));
    EXPECT_EQ(contar(u("tbusuario")), 1);
    EXPECT_FALSE(itensDoLogin().contains(u("PEDRO")));
    dados::Cursor o(programa->dados()->banco(), u("tbordem"));
    o.abrir();
    ASSERT_TRUE(o.localizarChave({u("0000000001")}));
    EXPECT_EQ(o.texto(u("ATENDENTE")), u("PEDRO"));
}

}  // namespace

namespace {

// Com outros usuários na tabela, "Permissão de Acesso" mostra quem entrou,
// não o primeiro pela ordem do nome.
TEST_F(Usuarios, PermissaoDeAcessoMostraQuemEntrou)
{
    ASSERT_EQ(usuarios::incluir(programa->dados()->banco(), usuarios::Usuario{u("ANA"), false, {}}, u("A")),
              usuarios::Resultado::Feito);
    entrar(kEntregue, "TORQUE");
    ASSERT_TRUE(principal()->logado());
    principal()->entrada(u("PermissodeAcesso1"))->trigger();
    auto *t = telas::buscar<Tela>(u("TTarvelisco0015_0"));
    ASSERT_TRUE(t && t->isVisible());
    EXPECT_EQ(controle(t, "Ed_Usuario")->text(), u(kEntregue));
    EXPECT_TRUE(controle<QCheckBox>(t, "Ed_Cd1")->isChecked());
}

}  // namespace
