#pragma once

#include <QHash>
#include <QString>

// Registro único de parâmetros (tbsenha): a tela de ordem e as telas de
// mínimo de horas e de texto da ordem leem e gravam por aqui, sempre num
// cursor próprio aberto e fechado na operação.
namespace parametros {

// Campo do primeiro registro; vazio quando a tabela não tem registro.
QString ler(const QString &campo);

// Grava os campos no primeiro registro. Com um registro já existente ele é
// alterado mesmo sem a marca REF: incluir um segundo deixaria o valor novo
// num registro que ninguém lê. Sem registro, inclui um com REF "1".
// Devolve false (mensagem já mostrada) quando outro usuário o edita.
bool gravar(const QHash<QString, QString> &campos);

}  // namespace parametros
