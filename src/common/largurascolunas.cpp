/*
 * Computes minimum column widths from the header's size hints and from text metrics. alargar
 * widens only the columns narrower than the larger of the two.
 */
#include "common/largurascolunas.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace colunas {

int larguraTitulo(const QTableView *grade, int coluna)
{
    return grade->horizontalHeader()->sectionSizeHint(coluna);
}

int larguraTexto(const QTableView *grade, const QString &texto)
{
    // A célula guarda uma margem de cada lado do texto e a linha da grade.
    const int margem = grade->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grade) + 1;
    // The width is the text's advance plus a margin on each side, one pixel for the grid line when
    // it is shown, and two more pixels.
    return grade->fontMetrics().horizontalAdvance(texto) + 2 * margem + (grade->showGrid() ? 1 : 0) + 2;
}

void alargar(QTableView *grade, const QStringList &amostras)
{
    const QAbstractItemModel *modelo = grade->model();
    if (!modelo) return;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        int minima = larguraTitulo(grade, c);
        // A missing or empty sample leaves the title width as the column's minimum.
        if (c < amostras.size() && !amostras[c].isEmpty()) minima = qMax(minima, larguraTexto(grade, amostras[c]));
        if (grade->columnWidth(c) < minima) grade->setColumnWidth(c, minima);
    }
}

}  // namespace colunas
