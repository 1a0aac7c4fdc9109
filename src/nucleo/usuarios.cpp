/*
 * Maps tbusuario rows to Usuario values and back through a dados::Cursor. Each change runs inside
 * a dados::Transacao that is committed only by the final confirmar(); every earlier return leaves
 * it unconfirmed. Permissions are all Logico columns of the table, granted only when the text is
 * exactly "True". Changes and deletions first build the user list before and after in memory and
 * refuse when the administrator count would drop to zero, and only then locate and lock the row.
 * Passwords are written to Login1 and Login2 but checked only against Login1.
 */
#include "nucleo/usuarios.h"

#include "data/bancodados.h"
#include "data/cursor.h"
#include "data/errodados.h"
#include "data/senhas.h"
#include "data/transacao.h"

namespace usuarios {

namespace {

const QString kTabela = QStringLiteral("tbusuario");
const QString kNome = QStringLiteral("Usuario");
const QString kSituacao = QStringLiteral("SITUACAO");
const QString kBloqueado = QStringLiteral("BLOQUEADO");
const QString kVerdadeiro = QStringLiteral("True");

Usuario deRegistro(const dados::Cursor &c, const QStringList &permissoes)
{
    Usuario u;
    u.nome = c.texto(kNome);
    u.bloqueado = bloqueado(c);
    // Empty or any text other than "True" counts as not granted.
    for (const QString &p : permissoes) u.permissoes.insert(p, c.texto(p) == kVerdadeiro);
    return u;
}

void escrever(dados::Cursor &c, const Usuario &u, const QStringList &permissoes)
{
    // Unlocked users are written as "ATIVO", although reading treats any value other than
    // "BLOQUEADO" as unlocked.
    c.definirTexto(kSituacao, u.bloqueado ? kBloqueado : QStringLiteral("ATIVO"));
    for (const QString &p : permissoes)
        c.definirTexto(p, u.permissoes.value(p) ? kVerdadeiro : QStringLiteral("False"));
}

// Login1 e a confirmação Login2, cada uma com o seu sal.
void definirSenha(dados::Cursor &c, const QString &senha)
{
    c.definirTexto(QStringLiteral("Login1"), dados::gerarHashSenha(senha));
    c.definirTexto(QStringLiteral("Login2"), dados::gerarHashSenha(senha));
}

// O cursor no usuário pedido, já travado para edição.
Resultado posicionarETravar(dados::Cursor &c, const QString &nome)
{
    c.abrir();
    // Not found returns without locking; a failed editar() means another station holds the record.
    if (!c.localizarChave({nome})) return Resultado::Inexistente;
    return c.editar() ? Resultado::Feito : Resultado::EmUso;
}

}  // namespace

bool bloqueado(const dados::Cursor &registro) { return registro.texto(kSituacao) == kBloqueado; }

QStringList permissoes(dados::BancoDados &banco)
{
    QStringList r;
    // Every Logico field counts as a permission, whatever its name, in the order of the table
    // definition.
    for (const dados::DefCampo &c : banco.tabela(kTabela).campos)
        if (c.tipo == dados::TipoCampo::Logico) r.append(c.nome);
    return r;
}

QVector<Usuario> listar(dados::BancoDados &banco)
{
    const QStringList perms = permissoes(banco);
    QVector<Usuario> r;
    dados::Cursor c(banco, kTabela);
    c.abrir();
    for (; !c.fim(); c.proximo()) r.append(deRegistro(c, perms));
    return r;
}

Usuario ler(dados::BancoDados &banco, const QString &nome)
{
    dados::Cursor c(banco, kTabela);
    c.abrir();
    // A default Usuario, whose empty name marks absence.
    if (!c.localizarChave({nome})) return Usuario();
    return deRegistro(c, permissoes(banco));
}

int administradores(const QVector<Usuario> &lista, const QStringList &permissoes)
{
    int n = 0;
    for (const Usuario &u : lista) {
        // With an empty permission list every unlocked user counts. Example: A unlocked with all
        // permissions, B locked with all -> 1.
        bool todas = !u.bloqueado;
        for (const QString &p : permissoes) todas = todas && u.permissoes.value(p);
        if (todas) ++n;
    }
    return n;
}

bool deixaSemAdministrador(const QVector<Usuario> &antes, const QVector<Usuario> &depois,
                           const QStringList &permissoes)
{
    // Example: 1 administrator before and 0 after -> refused; 0 before -> never refused.
    return administradores(antes, permissoes) > 0 && administradores(depois, permissoes) == 0;
}

Resultado incluir(dados::BancoDados &banco, const Usuario &u, const QString &senha)
{
    dados::Transacao t(banco);
    dados::Cursor c(banco, kTabela);
    c.abrir();
    // Found before inserting: Duplicado, nothing written.
    if (c.localizarChave({u.nome})) return Resultado::Duplicado;
    c.inserir();
    c.definirTexto(kNome, u.nome);
    escrever(c, u, permissoes(banco));
    definirSenha(c, senha);
    try {
        c.gravar();
    } catch (const dados::ErroDados &e) {
        // Incluído por outra estação entre a procura e a gravação.
        if (!e.chaveDuplicada()) throw;
        return Resultado::Duplicado;
    }
    t.confirmar();
    return Resultado::Feito;
}

Resultado alterar(dados::BancoDados &banco, const Usuario &u, const QString &novaSenha)
{
    dados::Transacao t(banco);
    const QStringList perms = permissoes(banco);
    // Only u's entry is replaced; if u.nome is not in the table, depois equals antes, the check
    // passes and posicionarETravar reports Inexistente.
    const QVector<Usuario> antes = listar(banco);
    QVector<Usuario> depois = antes;
    for (Usuario &d : depois)
        if (d.nome == u.nome) d = u;
    // Example: u is the only administrator and the change locks him or drops one permission:
    // administradores(depois) is 0, refused before the row is touched.
    if (deixaSemAdministrador(antes, depois, perms)) return Resultado::SemAdministrador;
    dados::Cursor c(banco, kTabela);
    const Resultado r = posicionarETravar(c, u.nome);
    if (r != Resultado::Feito) return r;
    escrever(c, u, perms);
    // An empty novaSenha keeps the stored hashes.
    if (!novaSenha.isEmpty()) definirSenha(c, novaSenha);
    c.gravar();
    t.confirmar();
    return Resultado::Feito;
}

Resultado excluir(dados::BancoDados &banco, const QString &nome)
{
    dados::Transacao t(banco);
    const QVector<Usuario> antes = listar(banco);
    QVector<Usuario> depois;
    for (const Usuario &u : antes)
        if (u.nome != nome) depois.append(u);
    // Deleting the last unlocked user holding every permission is refused here.
    if (deixaSemAdministrador(antes, depois, permissoes(banco))) return Resultado::SemAdministrador;
    dados::Cursor c(banco, kTabela);
    const Resultado r = posicionarETravar(c, nome);
    if (r != Resultado::Feito) return r;
    c.excluir();
    t.confirmar();
    return Resultado::Feito;
}

bool senhaConfere(dados::BancoDados &banco, const QString &nome, const QString &senha)
{
    dados::Cursor c(banco, kTabela);
    c.abrir();
    // Missing user short-circuits to false; any conferirSenha result other than Confere is also
    // false.
    return c.localizarChave({nome}) &&
           dados::conferirSenha(c.texto(QStringLiteral("Login1")), senha) == dados::ResultadoSenha::Confere;
}

Resultado trocarSenha(dados::BancoDados &banco, const QString &nome, const QString &atual, const QString &nova)
{
    dados::Transacao t(banco);
    dados::Cursor c(banco, kTabela);
    c.abrir();
    if (!c.localizarChave({nome})) return Resultado::Inexistente;
    // The current password is checked before locking, so a wrong password never takes the record
    // lock.
    if (dados::conferirSenha(c.texto(QStringLiteral("Login1")), atual) != dados::ResultadoSenha::Confere)
        return Resultado::SenhaIncorreta;
    if (!c.editar()) return Resultado::EmUso;
    definirSenha(c, nova);
    c.gravar();
    t.confirmar();
    return Resultado::Feito;
}

}  // namespace usuarios
