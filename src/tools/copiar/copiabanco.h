#pragma once

#include "data/servidor.h"

#include <QString>
#include <functional>

// Como chamar a ferramenta, mostrado quando os argumentos não servem.
QString usoCopiarBanco();

// Copia o banco da pasta de dados (tarvelisco.sqlite3) para o banco do
// servidor, que não pode ter registros: toda tabela, cada registro com os
// valores guardados (também os números dos contadores automáticos), numa
// só transação conferida tabela a tabela antes de confirmar. Cada linha do
// relato (uma por tabela, andamento das grandes e a final) vai para
// `relatar`. Lança dados::ErroDados com a explicação em português; nesse
// caso nada fica gravado no servidor. O arquivo de origem só é lido.
// Devolve quantos registros copiou.
qint64 copiarBanco(const QString &pastaDados, const dados::Servidor &servidor,
                   const std::function<void(const QString &)> &relatar);
