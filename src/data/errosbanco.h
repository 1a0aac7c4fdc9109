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

}  // namespace dados
