// The glyph of the save command: a diskette.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/783", 20, 20)
{
    Painter.setPen(QPen(QColor(0x20, 0x28, 0x50), 1));
    Painter.setBrush(QColor(0x30, 0x50, 0xA0));
    Painter.drawPolygon(QPolygonF{QPointF(2.5, 2.5), QPointF(15.5, 2.5), QPointF(17.5, 4.5), QPointF(17.5, 17.5),
                                  QPointF(2.5, 17.5)});
    Painter.setBrush(Qt::white);
    Painter.drawRect(QRectF(5.5, 2.5, 9, 6));
    Painter.setBrush(QColor(0xC0, 0xC8, 0xD8));
    Painter.drawRect(QRectF(5.5, 11.5, 9, 6));
}
