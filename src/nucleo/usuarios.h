#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace dados {
class BancoDados;
class Cursor;
}  // namespace dados

// Os usuários do login (tbusuario): inclusão, permissões, situação, troca e
// redefinição de senha e exclusão. Cada mudança é uma transação; as senhas
// vão como o hash que o login confere. Uma mudança que deixaria o sistema
// sem nenhum usuário desbloqueado com todas as permissões é recusada, para
// que sempre reste quem administre.
namespace usuarios {

struct Usuario {
    QString nome;
    bool bloqueado = false;
    QHash<QString, bool> permissoes;  // campo lógico -> liberado
};

enum class Resultado {
    Feito,
    Duplicado,         // inclusão de um nome que já existe
    Inexistente,       // o usuário não está mais na tabela
    EmUso,             // o registro está travado por outra estação
    SemAdministrador,  // ficaria sem usuário desbloqueado com todas as permissões
    SenhaIncorreta,    // troca de senha: a senha atual não confere
};

// A situação gravada; só "BLOQUEADO" bloqueia (o campo vazio dos usuários
// de antes da situação vale como ativo).
bool bloqueado(const dados::Cursor &registro);

// Os campos de permissão da tabela (os lógicos), na ordem da tabela.
QStringList permissoes(dados::BancoDados &banco);
// Todos os usuários, pela ordem do nome.
QVector<Usuario> listar(dados::BancoDados &banco);
// O usuário pelo nome exato; nome vazio no resultado quando não existe.
Usuario ler(dados::BancoDados &banco, const QString &nome);

// Usuários desbloqueados com todas as permissões dadas.
int administradores(const QVector<Usuario> &lista, const QStringList &permissoes);
// A regra da mudança: recusada quando havia administrador e não haveria
// mais (num banco que já não tinha nenhum, nada piora e nada é recusado).
bool deixaSemAdministrador(const QVector<Usuario> &antes, const QVector<Usuario> &depois,
                           const QStringList &permissoes);

// Nome já aparado e em maiúsculas (a tela cuida disso); senha não vazia.
Resultado incluir(dados::BancoDados &banco, const Usuario &u, const QString &senha);
// Grava situação e permissões do usuário; novaSenha, se não vazia, passa a
// ser a senha dele.
Resultado alterar(dados::BancoDados &banco, const Usuario &u, const QString &novaSenha = QString());
// As ordens de serviço que ele emitiu ficam como estão (o atendente é texto).
Resultado excluir(dados::BancoDados &banco, const QString &nome);
// A senha confere com a do usuário (false também se ele não existe).
bool senhaConfere(dados::BancoDados &banco, const QString &nome, const QString &senha);
// Troca a própria senha: confere a atual e grava a nova.
Resultado trocarSenha(dados::BancoDados &banco, const QString &nome, const QString &atual, const QString &nova);

}  // namespace usuarios
