// The glyph of the exit command: a door with an arrow pointing out of it.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/785", 20, 20)
{
    Painter.setPen(QPen(QColor(0x50, 0x38, 0x20), 1));
    Painter.setBrush(QColor(0xB0, 0x80, 0x50));
    Painter.drawRect(QRectF(2.5, 1.5, 9, 17));
    Painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
    Painter.drawLine(QPointF(8, 10), QPointF(17, 10));
    Painter.drawLine(QPointF(14, 7), QPointF(17, 10));
    Painter.drawLine(QPointF(14, 13), QPointF(17, 10));
}
