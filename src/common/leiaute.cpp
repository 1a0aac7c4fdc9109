/*
 * Builds form rows on a shared grid. rotulo makes a label whose buddy is the field. linha puts the
 * first label in column 0 and everything else in a horizontal box in column 1. largura fixes a
 * widget's width from a character count.
 */
#include "common/leiaute.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace leiaute {

QLabel *rotulo(const QString &texto, QWidget *campo)
{
    // The label's parent is the field's parent at the time of the call.
    auto *l = new QLabel(texto, campo->parentWidget());
    l->setBuddy(campo);
    return l;
}

void linha(QGridLayout *g, int r, const QList<Item> &itens)
{
    if (itens.isEmpty()) return;
    auto *resto = new QHBoxLayout;
    resto->setSpacing(6);
    bool estica = false;
    for (int i = 0; i < itens.size(); ++i) {
        const Item &it = itens[i];
        if (!it.rotulo.isEmpty()) {
            QLabel *l = rotulo(it.rotulo, it.campo);
            // Only the first item's label goes to column 0. Labels of later items sit inside the
            // box after an 8-pixel gap.
            if (i == 0) g->addWidget(l, r, 0, Qt::AlignRight | Qt::AlignVCenter);
            else {
                resto->addSpacing(8);
                resto->addWidget(l);
            }
        }
        resto->addWidget(it.campo, it.estica);
        estica = estica || it.estica > 0;
    }
    // When no item stretches, a trailing stretch keeps the row pushed to the left.
    if (!estica) resto->addStretch(1);
    g->addLayout(resto, r, 1);
}

void largura(QWidget *w, int caracteres)
{
    QFont f = w->font();
    f.setBold(true);  // a consulta mostra em negrito: cabe nos dois estados
    const int extra = qobject_cast<QComboBox *>(w) ? 34 : 14;
    // Each character counts as three quarters of a bold 'W', plus 34 pixels for combos and 14
    // otherwise. With a 12-pixel W, 8 characters in a line edit give 72 + 14 = 86.
    w->setFixedWidth(QFontMetrics(f).horizontalAdvance(QLatin1Char('W')) * caracteres * 3 / 4 + extra);
}

QGridLayout *grade(QWidget *pai)
{
    auto *l = new QGridLayout(pai);
    l->setHorizontalSpacing(6);
    l->setVerticalSpacing(4);
    return l;
}

}  // namespace leiaute
