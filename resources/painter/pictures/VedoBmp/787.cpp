// The glyph of the report button: a sheet with a folded corner and lines of text.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/787", 20, 20)
{
    Painter.setPen(QPen(QColor(0x30, 0x38, 0x48), 1));
    Painter.setBrush(Qt::white);
    Painter.drawPolygon(QPolygonF{QPointF(4, 1.5), QPointF(12.5, 1.5), QPointF(16.5, 5.5), QPointF(16.5, 18.5),
                                  QPointF(4, 18.5)});
    Painter.setBrush(QColor(0xD8, 0xDE, 0xE8));
    Painter.drawPolygon(QPolygonF{QPointF(12.5, 1.5), QPointF(12.5, 5.5), QPointF(16.5, 5.5)});
    Painter.setPen(QPen(QColor(0x20, 0x60, 0xC0), 1.2));
    for (double Y : {8.0, 11.0, 14.0})
        Painter.drawLine(QPointF(6.5, Y), QPointF(14, Y));
}
