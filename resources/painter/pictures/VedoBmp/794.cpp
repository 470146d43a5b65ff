// The mark of a warning row: a black exclamation mark in a yellow triangle.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/794", 20, 20)
{
    Painter.setPen(QPen(QColor(0x70, 0x60, 0x00), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(QColor(0xF4, 0xD8, 0x10));
    Painter.drawPolygon(QPolygonF{QPointF(10, 1.5), QPointF(18.5, 18), QPointF(1.5, 18)});
    Painter.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(QPointF(10, 7), QPointF(10, 12.5));
    Painter.drawPoint(QPointF(10, 15.5));
}
