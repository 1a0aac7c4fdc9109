// Títulos e valores das grades nunca saem cortados.
#include "apoio.h"
#include "common/pesquisa.h"
#include "common/telas.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTest>

namespace {

QString T(const char *s) { return QString::fromUtf8(s); }

// Largura que o texto ocupa numa célula (margens do texto e linha da grade).
int precisaCelula(const QTableView *g, const QString &texto)
{
    // A cell needs the text advance, plus the focus-frame margin and one extra pixel on each side,
    // plus one pixel for the grid line. With a margin of 2 and text 60 pixels wide that is
    // 60+2*(2+1)+1 = 67.
    return g->fontMetrics().horizontalAdvance(texto) +
           2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 1;
}

// A title needs its advance in the header's own font plus the header margin on both sides.
int precisaTitulo(const QTableView *g, int c)
{
    const QHeaderView *h = g->horizontalHeader();
    const QString titulo = g->model()->headerData(c, Qt::Horizontal).toString();
    return h->fontMetrics().horizontalAdvance(titulo) +
           2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
}

class Colunas : public ProgramaMontado {};

struct Grade {
    const char *tela;
    const char *grade;
    // Indexes of the date columns; each one is checked against the width of a full date in the
    // cell font.
    QVector<int> colunasData;
};

TEST_F(Colunas, GradesDasFaturasComTitulosEDatasInteiros)
{
    const Grade grades[] = {
        {"TTarvelisco0051_0", "StringGrid1", {2}},
        {"TTarvelisco0053_0", "DBGrid1", {2, 3}},
    };
    for (const Grade &gr : grades) {
        SCOPED_TRACE(gr.tela);
        // The screens already exist because the fixture started the whole program; telas::buscar
        // looks them up by name.
        QWidget *tela = telas::buscar(T(gr.tela));
        ASSERT_TRUE(tela);
        auto *g = tela->findChild<QTableView *>(T(gr.grade));
        ASSERT_TRUE(g);
        for (int c = 0; c < g->model()->columnCount(); ++c)
            EXPECT_LE(precisaTitulo(g, c), g->columnWidth(c))
                << g->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        // A date made of zeros is the sample text whose width every date column must hold.
        for (int c : gr.colunasData) EXPECT_LE(precisaCelula(g, T("00/00/0000")), g->columnWidth(c)) << c;
    }
}

TEST_F(Colunas, TituloDaGradeDeParcelas)
{
    auto *g = telas::buscar(T("TTarvelisco0051_0"))->findChild<QTableView *>(T("StringGrid1"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), T("Nº Duplicata/Fatura"));
}

// Cada pesquisa: títulos inteiros e, quando as colunas cabem, a grade toda
// dentro do diálogo, sem rolar para o lado.
TEST_F(Colunas, PesquisasCabemNoDialogo)
{
    struct Caso {
        const char *dialogo;
        bool cabeInteira;
    } casos[] = {
        {"TTarvelisco0013_1", true},  {"TTarvelisco0051_1", true},  {"TTarvelisco0052_0", true},
        {"TTarvelisco0031_1", false}, {"TTarvelisco0061_1", true},  {"TTarvelisco0062_1", true},
        {"TTarvelisco0063_1", true},  {"TTarvelisco0011_1", false}, {"TTarvelisco0012_1", false},
        {"TTarvelisco0021_1", false}, {"TTarvelisco0022_1", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.dialogo);
        auto *d = telas::buscar<pesquisa::DialogoPesquisa>(T(c.dialogo));
        ASSERT_TRUE(d);
        // The dialog is shown and its exposure awaited so the viewport has its real width before
        // the columns are compared.
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d, 5000));
        QTableView *g = d->DBGrid1;
        int total = 0;
        for (int col = 0; col < g->model()->columnCount(); ++col) {
            EXPECT_LE(precisaTitulo(g, col), g->columnWidth(col))
                << g->model()->headerData(col, Qt::Horizontal).toString().toStdString();
            // Every single column must fit in the viewport even where the total may not, so
            // scrolling can always bring a whole column into view.
            EXPECT_LE(g->columnWidth(col), g->viewport()->width()) << col;
            total += g->columnWidth(col);
        }
        // Only dialogs marked cabeInteira must fit all columns without horizontal scrolling; the
        // others are checked column by column.
        if (c.cabeInteira) {
            EXPECT_LE(total, g->viewport()->width());
        }
        // Hiding the dialog before the next case keeps only one dialog shown at a time.
        d->hide();
    }
}

}  // namespace
