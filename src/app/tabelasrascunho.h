#pragma once

#include <QStringList>

// Repõe as tabelas de rascunho do relatório totalizador a partir das cópias
// de referência (Backup/Relatorio/Tbv), ou cria as pastas e as cópias no
// primeiro início. Devolve as mensagens de cópia que falhou.
QStringList restaurarTabelasRascunho(const QString &pastaDados);
