#pragma once

#include <QStringList>

class QTableView;

namespace colunas {

// Largura de coluna em que o título cabe inteiro (margens do cabeçalho e
// negrito incluídos).
int larguraTitulo(const QTableView *grade, int coluna);
// Largura de coluna em que o texto cabe inteiro numa célula da grade.
int larguraTexto(const QTableView *grade, const QString &texto);

// Alarga as colunas estreitas demais para o título ou para a amostra dada
// (o valor mais largo que a coluna mostra: "00/00/0000" numa data); as
// larguras que já bastam ficam como estão.
void alargar(QTableView *grade, const QStringList &amostras = {});

}  // namespace colunas
