// The glyph of the About box: a blue disc with a white "i".
#include "Painter.h"

VEDO_PICTURE("VedoBmp/791", 20, 20)
{
    Painter.setPen(QPen(QColor(0x10, 0x30, 0x80), 1));
    Painter.setBrush(QColor(0x30, 0x60, 0xD0));
    Painter.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(QPointF(10, 5.8), 1.4, 1.4);
    Painter.drawRect(QRectF(8.8, 8.5, 2.4, 7));
}
