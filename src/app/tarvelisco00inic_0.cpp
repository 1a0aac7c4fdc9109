/*
 * A borderless splash window that draws its picture once, at construction, into m_figura. figura
 * paints the title, a rule, the subtitle and a loading line onto a white 313 by 121 image. Fonts
 * are shrunk with fonteQueCabe until each text fits the width inside the margins, and paintEvent
 * only draws the stored image.
 */
#include "app/tarvelisco00inic_0.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Horizontal margin on each side; the usable width is 313 - 2 * 10 = 293 pixels.
constexpr int kMargem = 10;
}

TTarvelisco00Inic_0::TTarvelisco00Inic_0()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_figura(figura())
{
    setObjectName(QStringLiteral("TTarvelisco00Inic_0"));
    setFixedSize(kLargura, kAltura);
    move(240, 226);
}

QFont TTarvelisco00Inic_0::fonteQueCabe(const QString &texto, QFont base, int largura)
{
    // Shrinks in 0.5 pt steps while the text is too wide, but never below 4 pt, even if it still
    // does not fit.
    while (base.pointSizeF() > 4 && QFontMetrics(base).horizontalAdvance(texto) > largura)
        base.setPointSizeF(base.pointSizeF() - 0.5);
    return base;
}

QImage TTarvelisco00Inic_0::figura()
{
    QImage img(kLargura, kAltura, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const int util = kLargura - 2 * kMargem;
    QFont grande(QStringLiteral("Liberation Sans"));
    grande.setPointSizeF(20);
    grande.setBold(true);
    grande = fonteQueCabe(titulo(), grande, util);
    QFont pequena(QStringLiteral("Liberation Sans"));
    pequena.setPointSizeF(10);
    pequena = fonteQueCabe(subtitulo(), pequena, util);

    p.setPen(QColor(0x1f, 0x4e, 0x79));
    p.setFont(grande);
    // The bands stack downward: title at 12 to 56, rule at 60 to 62, subtitle at 66 to 88, loading
    // line at 90 to 112, all inside the 121-pixel height.
    p.drawText(QRect(kMargem, 12, util, 44), Qt::AlignCenter, titulo());
    p.fillRect(QRect(kMargem, 60, util, 2), QColor(0x6f, 0xa8, 0xdc));
    p.setPen(Qt::black);
    p.setFont(pequena);
    p.drawText(QRect(kMargem, 66, util, 22), Qt::AlignCenter, subtitulo());
    // The italic line reuses the subtitle's already shrunk size.
    QFont italico = pequena;
    italico.setItalic(true);
    italico.setBold(false);
    p.setFont(italico);
    p.drawText(QRect(kMargem, 90, util, 22), Qt::AlignCenter, QStringLiteral("Carregando..."));
    return img;
}

void TTarvelisco00Inic_0::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // rect() matches the fixed widget size, so the image is drawn at its own size.
    p.drawImage(rect(), m_figura);
}
