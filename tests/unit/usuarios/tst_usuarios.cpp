// Usuários do login: a regra do administrador que sempre resta, as senhas
// gravadas como o login confere e cada mudança numa transação.
#include "bancotemporario.h"
#include "data/senhas.h"
#include "nucleo/usuarios.h"

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

using usuarios::Resultado;
using usuarios::Usuario;

// Each test gets a fresh temporary database. SetUp loads the permission names first, because
// comTodas needs them, and then adds ADMIN with every permission and password SENHA. Every test
// therefore starts with exactly one administrator.
class Usuarios : public BancoTemporario {
protected:
    void SetUp() override
    {
        BancoTemporario::SetUp();
        permissoes = usuarios::permissoes(*banco);
        ASSERT_EQ(usuarios::incluir(*banco, comTodas(T("ADMIN")), T("SENHA")), Resultado::Feito);
    }

    // Builds a user with every known permission set to true; the user is unblocked unless told
    // otherwise.
    Usuario comTodas(const QString &nome, bool bloqueado = false) const
    {
        Usuario u;
        u.nome = nome;
        u.bloqueado = bloqueado;
        for (const QString &p : permissoes) u.permissoes.insert(p, true);
        return u;
    }

    // Reads one column of a user by key. A missing user returns a placeholder instead of an empty
    // string, so a lost record can never pass for an empty field.
    QString campo(const QString &nome, const char *c)
    {
        dados::Cursor u(*banco, T("tbusuario"));
        u.abrir();
        return u.localizarChave({nome}) ? u.texto(T(c)) : T("(sem usuário)");
    }

    // Checks a stored column with the same comparison the login uses, so a plain-text or wrongly
    // encoded value does not match.
    bool confere(const QString &nome, const char *c, const char *senha)
    {
        return dados::conferirSenha(campo(nome, c), T(senha)) == dados::ResultadoSenha::Confere;
    }

    // The permission names taken from the table; comTodas and deixaSemAdministrador both use them.
    QStringList permissoes;
};

TEST_F(Usuarios, PermissoesSaoOsCamposLogicosDaTabela)
{
    // The 35 logical columns run from Cadastro1 to Backup. SITUACAO holds the status and is not
    // one of them.
    EXPECT_EQ(permissoes.size(), 35);
    EXPECT_EQ(permissoes.first(), T("Cadastro1"));
    EXPECT_EQ(permissoes.last(), T("Backup"));
    EXPECT_FALSE(permissoes.contains(T("SITUACAO")));
}

// A regra sobre listas prontas: quem conta é o desbloqueado com todas.
TEST_F(Usuarios, RegraDoAdministrador)
{
    // deixaSemAdministrador refuses only when the "before" list had an unblocked user with all
    // permissions and the "after" list has none. Removing one permission, blocking or deleting all
    // drop the sole administrator. A list that never had one is not refused.
    Usuario semUma = comTodas(T("B"));
    semUma.permissoes[T("Backup")] = false;
    const Usuario admin = comTodas(T("A"));
    const Usuario bloqueado = comTodas(T("A"), true);
    struct Caso {
        const char *nome;
        QVector<Usuario> antes, depois;
        bool recusa;
    };
    const Caso casos[] = {
        {"tirar uma permissão do único", {admin}, {semUma}, true},
        {"bloquear o único", {admin}, {bloqueado}, true},
        {"excluir o único", {admin}, {}, true},
        {"outro administrador resta", {admin, comTodas(T("C"))}, {bloqueado, comTodas(T("C"))}, false},
        {"mudar quem não é administrador", {admin, semUma}, {admin}, false},
        {"banco que já não tinha nenhum", {semUma}, {}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(usuarios::deixaSemAdministrador(c.antes, c.depois, permissoes), c.recusa);
    }
}

TEST_F(Usuarios, InclusaoGravaHashSituacaoEPermissoes)
{
    Usuario u;
    u.nome = T("JOAO");
    u.permissoes.insert(T("Cadastro1"), true);
    // A permission missing from the map is stored as "False", and a new user is stored as ATIVO.
    ASSERT_EQ(usuarios::incluir(*banco, u, T("NOVA")), Resultado::Feito);
    EXPECT_TRUE(confere(T("JOAO"), "Login1", "NOVA"));
    EXPECT_TRUE(confere(T("JOAO"), "Login2", "NOVA"));
    // Both password columns hold a hash that matches the password, never the plain text.
    EXPECT_FALSE(campo(T("JOAO"), "Login1").contains(T("NOVA")));
    EXPECT_EQ(campo(T("JOAO"), "SITUACAO"), T("ATIVO"));
    EXPECT_EQ(campo(T("JOAO"), "Cadastro1"), T("True"));
    EXPECT_EQ(campo(T("JOAO"), "Cadastro2"), T("False"));

    // A repeated name returns Duplicado and leaves the first password in place; only ADMIN and
    // JOAO remain listed.
    EXPECT_EQ(usuarios::incluir(*banco, u, T("OUTRA")), Resultado::Duplicado);
    EXPECT_TRUE(confere(T("JOAO"), "Login1", "NOVA"));
    EXPECT_EQ(usuarios::listar(*banco).size(), 2);
}

// Cada mudança recusada deixa o registro como estava.
TEST_F(Usuarios, MudancasQueDeixariamSemAdministradorSaoRecusadas)
{
    Usuario semBackup = comTodas(T("ADMIN"));
    semBackup.permissoes[T("Backup")] = false;
    // With ADMIN as the only administrator, all three calls are refused, and the record keeps its
    // permission, status and password, including the password "OUTRA" that was passed to alterar.
    EXPECT_EQ(usuarios::alterar(*banco, semBackup, T("OUTRA")), Resultado::SemAdministrador);
    EXPECT_EQ(usuarios::alterar(*banco, comTodas(T("ADMIN"), true)), Resultado::SemAdministrador);
    EXPECT_EQ(usuarios::excluir(*banco, T("ADMIN")), Resultado::SemAdministrador);
    EXPECT_EQ(campo(T("ADMIN"), "Backup"), T("True"));
    EXPECT_EQ(campo(T("ADMIN"), "SITUACAO"), T("ATIVO"));
    EXPECT_TRUE(confere(T("ADMIN"), "Login1", "SENHA"));

    // Com um segundo administrador as mesmas mudanças passam.
    ASSERT_EQ(usuarios::incluir(*banco, comTodas(T("MARIA")), T("X")), Resultado::Feito);
    // With MARIA also an administrator, ADMIN can be blocked. That leaves MARIA as the only one,
    // so deleting her is refused until ADMIN is unblocked.
    EXPECT_EQ(usuarios::alterar(*banco, comTodas(T("ADMIN"), true)), Resultado::Feito);
    EXPECT_EQ(campo(T("ADMIN"), "SITUACAO"), T("BLOQUEADO"));
    EXPECT_EQ(usuarios::excluir(*banco, T("MARIA")), Resultado::SemAdministrador);
    EXPECT_EQ(usuarios::alterar(*banco, comTodas(T("ADMIN"))), Resultado::Feito);
    EXPECT_EQ(usuarios::excluir(*banco, T("MARIA")), Resultado::Feito);
    EXPECT_EQ(usuarios::listar(*banco).size(), 1);
}

TEST_F(Usuarios, AlteracaoRedefineASenhaSoQuandoDada)
{
    // alterar without a password keeps the old hash. Given a password, it rewrites both Login1 and
    // Login2.
    ASSERT_EQ(usuarios::alterar(*banco, comTodas(T("ADMIN"))), Resultado::Feito);
    EXPECT_TRUE(confere(T("ADMIN"), "Login1", "SENHA"));
    ASSERT_EQ(usuarios::alterar(*banco, comTodas(T("ADMIN")), T("NOVA")), Resultado::Feito);
    EXPECT_TRUE(confere(T("ADMIN"), "Login1", "NOVA"));
    EXPECT_TRUE(confere(T("ADMIN"), "Login2", "NOVA"));
    EXPECT_FALSE(confere(T("ADMIN"), "Login1", "SENHA"));
}

TEST_F(Usuarios, TrocaDaPropriaSenha)
{
    // A wrong current password returns SenhaIncorreta and changes nothing. An unknown user returns
    // Inexistente.
    EXPECT_EQ(usuarios::trocarSenha(*banco, T("ADMIN"), T("ERRADA"), T("NOVA")), Resultado::SenhaIncorreta);
    EXPECT_TRUE(confere(T("ADMIN"), "Login1", "SENHA"));
    EXPECT_EQ(usuarios::trocarSenha(*banco, T("NINGUEM"), T("SENHA"), T("NOVA")), Resultado::Inexistente);

    EXPECT_TRUE(usuarios::senhaConfere(*banco, T("ADMIN"), T("SENHA")));
    ASSERT_EQ(usuarios::trocarSenha(*banco, T("ADMIN"), T("SENHA"), T("NOVA")), Resultado::Feito);
    EXPECT_TRUE(usuarios::senhaConfere(*banco, T("ADMIN"), T("NOVA")));
    EXPECT_FALSE(usuarios::senhaConfere(*banco, T("ADMIN"), T("SENHA")));
    EXPECT_TRUE(confere(T("ADMIN"), "Login2", "NOVA"));
}

// A senha guardada na forma antiga embaralhada também é a "atual".
TEST_F(Usuarios, TrocaAPartirDaSenhaNaFormaAntiga)
{
    {
        // Writes Login1 directly in the old encoded form, bypassing usuarios, to imitate a record
        // saved before hashing.
        dados::Cursor u(*banco, T("tbusuario"));
        u.abrir();
        ASSERT_TRUE(u.localizarChave({T("ADMIN")}));
        ASSERT_TRUE(u.editar());
        u.definirTexto(T("Login1"), dados::CodificarSenha(T("VELHA"), dados::kChaveSenha));
        u.gravar();
    }
    ASSERT_EQ(usuarios::trocarSenha(*banco, T("ADMIN"), T("VELHA"), T("NOVA")), Resultado::Feito);
    // After the change the stored hash uses the current iteration count, so the old form is not
    // kept.
    EXPECT_EQ(dados::iteracoesGuardadas(campo(T("ADMIN"), "Login1")), dados::iteracoesSenha());
    EXPECT_TRUE(usuarios::senhaConfere(*banco, T("ADMIN"), T("NOVA")));
}

// O registro em edição noutra tela (ou estação) não é mudado por baixo dela.
TEST_F(Usuarios, RegistroTravadoNaoMuda)
{
    ASSERT_EQ(usuarios::incluir(*banco, comTodas(T("MARIA")), T("X")), Resultado::Feito);
    // A second cursor holds MARIA's record in edit mode. All three operations must return EmUso,
    // and after the cancel her status and password are still unchanged.
    dados::Cursor outro(*banco, T("tbusuario"));
    outro.abrir();
    ASSERT_TRUE(outro.localizarChave({T("MARIA")}));
    ASSERT_TRUE(outro.editar());
    EXPECT_EQ(usuarios::trocarSenha(*banco, T("MARIA"), T("X"), T("Y")), Resultado::EmUso);
    EXPECT_EQ(usuarios::alterar(*banco, comTodas(T("MARIA"), true)), Resultado::EmUso);
    EXPECT_EQ(usuarios::excluir(*banco, T("MARIA")), Resultado::EmUso);
    outro.cancelar();
    EXPECT_EQ(campo(T("MARIA"), "SITUACAO"), T("ATIVO"));
    EXPECT_TRUE(usuarios::senhaConfere(*banco, T("MARIA"), T("X")));
}

// As ordens guardam o atendente como texto: excluir quem as emitiu não as toca.
TEST_F(Usuarios, ExcluirQuemEmitiuOrdensMantemAsOrdens)
{
    // JOAO is added unblocked and with no permissions, so deleting him never affects the
    // administrator rule.
    ASSERT_EQ(usuarios::incluir(*banco, Usuario{T("JOAO"), false, {}}, T("X")), Resultado::Feito);
    incluir(T("tbordem"), {{T("COMANDA"), T("0000000001")}, {T("ATENDENTE"), T("JOAO")}});
    ASSERT_EQ(usuarios::excluir(*banco, T("JOAO")), Resultado::Feito);
    // Reading a user who does not exist gives an empty name.
    EXPECT_TRUE(usuarios::ler(*banco, T("JOAO")).nome.isEmpty());
    dados::Cursor o(*banco, T("tbordem"));
    o.abrir();
    ASSERT_TRUE(o.localizarChave({T("0000000001")}));
    EXPECT_EQ(o.texto(T("ATENDENTE")), T("JOAO"));
}

// Situação vazia (usuários de antes do campo) vale como ativo.
TEST_F(Usuarios, SituacaoVaziaNaoBloqueia)
{
    // A raw row with only the name leaves SITUACAO empty. ler treats that as not blocked, and
    // alterar can still block the user because ADMIN remains administrator.
    incluir(T("tbusuario"), {{T("Usuario"), T("ANTIGO")}});
    EXPECT_FALSE(usuarios::ler(*banco, T("ANTIGO")).bloqueado);
    ASSERT_EQ(usuarios::alterar(*banco, [&] {
        Usuario u = usuarios::ler(*banco, T("ANTIGO"));
        u.bloqueado = true;
        return u;
    }()), Resultado::Feito);
    EXPECT_TRUE(usuarios::ler(*banco, T("ANTIGO")).bloqueado);
}

}  // namespace
