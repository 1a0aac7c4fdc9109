/*
 * Builds the progress window: a caption, a bar, a count line and a Cancel button stacked
 * vertically. The Cancel button, closing the window and Esc all end in one cancel request on the
 * Andamento set by acompanhar, and do nothing when none is set. Apart from that pointer, the
 * window keeps no progress state: iniciarBarra and mostrarContagem write straight into the bar and
 * the count label. TTarvelisco00Prog_0 is the shared instance, with its class name fixed and the
 * title "Aguarde".
 */
#include "common/telaandamento.h"

#include "data/andamento.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>

TelaAndamento::TelaAndamento(const QString &classe, const QString &titulo, const QString &nomeLegenda, QWidget *parent)
    : Tela(classe, titulo, parent)
{
    // Replaces the flags set by the Tela constructor, adding the system menu and the fixed-size
    // hint.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    Lb_Legenda = new QLabel(this);
    Lb_Legenda->setObjectName(nomeLegenda);
    Ed_Bar = new QProgressBar(this);
    Ed_Bar->setObjectName(QStringLiteral("Ed_Bar"));
    Ed_Bar->setMinimumWidth(360);
    Ed_Bar->setValue(0);
    Lb_Contagem = new QLabel(this);
    Lb_Contagem->setObjectName(QStringLiteral("Lb_Contagem"));
    Btn_Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setToolTip(QStringLiteral("Cancelar a operação"));
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { cancelar(); });
    auto *l = new QVBoxLayout(this);
    l->addWidget(Lb_Legenda);
    l->addWidget(Ed_Bar);
    l->addWidget(Lb_Contagem);
    l->addWidget(Btn_Cancelar, 0, Qt::AlignRight);
    // A janela acompanha o tamanho da legenda: texto nenhum fica cortado.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void TelaAndamento::mostrarLegenda(const QString &legenda) { Lb_Legenda->setText(legenda); }

void TelaAndamento::iniciarBarra(qint64 total)
{
    if (total < 0) {
        // A range of 0..0 makes QProgressBar show its busy indicator, which moves back and forth
        // with no end.
        Ed_Bar->setRange(0, 0);
    } else {
        // QProgressBar takes int, so a known total is clamped to 1..INT_MAX. A total of 0 becomes
        // range 0..1, so the bar does not turn into the busy indicator.
        Ed_Bar->setRange(0, int(qBound(qint64(1), total, qint64(INT_MAX))));
        Ed_Bar->setValue(0);
    }
    Lb_Contagem->clear();
}

void TelaAndamento::mostrarContagem(qint64 feitos, qint64 total, const QString &unidade)
{
    const QLocale l;
    // Numbers use the default locale's grouping. For example, feitos 1500, total 3000 and unidade
    // "registros" give "1.500 de 3.000 registros" under a Portuguese locale. A total below 0 drops
    // the "de total" part.
    Lb_Contagem->setText(total < 0 ? QStringLiteral("%1 %2").arg(l.toString(feitos), unidade)
                                   : QStringLiteral("%1 de %2 %3").arg(l.toString(feitos), l.toString(total), unidade));
}

void TelaAndamento::cancelar()
{
    if (m_andamento) m_andamento->cancelar();
}

void TelaAndamento::closeEvent(QCloseEvent *e)
{
    // The close is ignored, so the window stays up until its owner hides it; closing from the
    // border only asks for cancellation.
    e->ignore();
    cancelar();
}

void TelaAndamento::keyPressEvent(QKeyEvent *e)
{
    // Esc is consumed here and never reaches Tela::keyPressEvent.
    if (e->key() == Qt::Key_Escape) {
        cancelar();
        return;
    }
    Tela::keyPressEvent(e);
}

TTarvelisco00Prog_0::TTarvelisco00Prog_0(QWidget *parent)
    : TelaAndamento(QStringLiteral("TTarvelisco00Prog_0"), QStringLiteral("Aguarde"), QStringLiteral("Lb_Legenda"), parent)
{
}
