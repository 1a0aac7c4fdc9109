#pragma once

#include <QString>

// Valor em reais por extenso, para recibos e duplicatas. Recebe o texto como
// a tela o mostra ("##0.00", vírgula decimal) e devolve as palavras com os
// espaços exatos que os documentos impressos sempre tiveram (inclusive os
// duplos e o inicial). Até 12 caracteres; texto maior ou valor zero dão "".
QString ValorPorExtenso(const QString &valor);
