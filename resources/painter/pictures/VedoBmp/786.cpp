// The glyph of the drawing colours: a palette with four dabs of paint.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/786", 20, 20)
{
    Painter.setPen(QPen(QColor(0x70, 0x58, 0x38), 1));
    Painter.setBrush(QColor(0xF0, 0xE0, 0xC0));
    Painter.drawEllipse(QRectF(1.5, 3.5, 17, 13));
    Painter.setPen(Qt::NoPen);
    const QColor Dabs[] = {QColor(0xE0, 0x20, 0x20), QColor(0x20, 0xA0, 0x20), QColor(0x20, 0x40, 0xE0),
                           QColor(0xF0, 0xC0, 0x00)};
    const QPointF Centres[] = {QPointF(6, 8), QPointF(10, 6.5), QPointF(14, 8), QPointF(13.5, 12.5)};
    for (int I = 0; I < 4; ++I) {
        Painter.setBrush(Dabs[I]);
        Painter.drawEllipse(Centres[I], 1.8, 1.8);
    }
}
