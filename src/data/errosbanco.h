#pragma once

#include "data/errodados.h"

#include <QString>

namespace dados {

// Pasta das cópias de segurança do banco: "Backup" ao lado do arquivo.
QString pastaCopias(const QString &arquivoBanco);

// Falha do SQLite (código primário ou estendido) sobre o arquivo dado, em
// português: diz o que aconteceu com qual arquivo e o que o usuário pode
// fazer. Códigos sem explicação própria dão a mensagem geral do banco.
ErroDados erroBanco(const QString &arquivo, int codigo, const QString &textoBanco);

// Falha do servidor PostgreSQL (SQLSTATE) em português, com o servidor
// (descrição sem senha) e o que fazer. conexaoPerdida: o driver perdeu a
// conexão durante o trabalho.
ErroDados erroServidor(const QString &servidor, const QString &sqlstate, const QString &textoBanco,
                       bool conexaoPerdida);
// Falha ao conectar no início.
ErroDados erroConexaoServidor(const QString &servidor, const QString &textoBanco);

}  // namespace dados
