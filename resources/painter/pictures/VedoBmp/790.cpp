// The glyph of the project information: a card with a title bar and two lines.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/790", 20, 20)
{
    Painter.setPen(QPen(QColor(0x30, 0x38, 0x48), 1));
    Painter.setBrush(Qt::white);
    Painter.drawRect(QRectF(1.5, 3.5, 17, 13));
    Painter.setBrush(QColor(0x20, 0x80, 0x40));
    Painter.drawRect(QRectF(1.5, 3.5, 17, 3));
    Painter.setPen(QPen(QColor(0x60, 0x68, 0x78), 1));
    Painter.drawLine(QPointF(4, 10), QPointF(16, 10));
    Painter.drawLine(QPointF(4, 13), QPointF(12, 13));
}
