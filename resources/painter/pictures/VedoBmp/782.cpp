// The glyph of the open command: an opened yellow folder.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/782", 20, 20)
{
    Painter.setPen(QPen(QColor(0x80, 0x60, 0x10), 1));
    Painter.setBrush(QColor(0xF0, 0xC8, 0x50));
    Painter.drawPolygon(QPolygonF{QPointF(1.5, 4.5), QPointF(7.5, 4.5), QPointF(9.5, 6.5), QPointF(16.5, 6.5),
                                  QPointF(16.5, 16.5), QPointF(1.5, 16.5)});
    Painter.setBrush(QColor(0xFF, 0xE0, 0x80));
    Painter.drawPolygon(QPolygonF{QPointF(4.5, 9.5), QPointF(19, 9.5), QPointF(16.5, 16.5), QPointF(1.5, 16.5)});
}
