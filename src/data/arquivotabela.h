#pragma once

#include "data/esquema.h"

#include <QString>

namespace dados {

// O arquivo é um banco SQLite com a tabela e todas as colunas declaradas
// (um arquivo vazio ou sem a tabela não serve). Só lê.
bool arquivoTemTabela(const QString &arquivo, const DefTabela &tabela);

// Cria o arquivo de uma tabela de rascunho (um arquivo só, sem diário WAL)
// ou troca o que estiver lá; o arquivo aparece inteiro ou não aparece.
void criarArquivoTabela(const QString &arquivo, const DefTabela &tabela);

}  // namespace dados
