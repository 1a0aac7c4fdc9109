#pragma once

#include <QString>

// Arquivos e pastas do sistema no disco: privados do usuário (pasta 0700,
// arquivos 0600) e trocados inteiros (nome temporário, sincronização e
// renomeação), para que uma queda nunca deixe um arquivo pela metade.
namespace dados {

// Cria a pasta (e as de cima) e a deixa só para o dono; false com o motivo.
bool prepararPastaPrivada(const QString &pasta, QString *erro = nullptr);
// Tira a leitura e a gravação de grupo e outros de um arquivo existente.
void restringirArquivo(const QString &arquivo);

// Grava no disco o conteúdo do arquivo (ou a entrada de uma pasta).
bool sincronizar(const QString &caminho);
// Sincroniza o temporário, renomeia sobre o destino e sincroniza a pasta.
bool trocarArquivo(const QString &temporario, const QString &destino, QString *erro = nullptr);

// Copia inteiro ou nada: grava num temporário da pasta de destino e só então
// lhe dá o nome. Sem sobrescrever, um destino existente é erro e fica como está.
bool copiarArquivo(const QString &origem, const QString &destino, bool sobrescrever, QString *erro = nullptr);

}  // namespace dados
