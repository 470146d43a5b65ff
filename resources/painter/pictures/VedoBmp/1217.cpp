// The mark of a caution row: a black exclamation mark in an orange diamond.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/1217", 20, 20)
{
    Painter.setPen(QPen(QColor(0x80, 0x40, 0x00), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(QColor(0xFF, 0x98, 0x30));
    Painter.drawPolygon(QPolygonF{QPointF(10, 1), QPointF(19, 10), QPointF(10, 19), QPointF(1, 10)});
    Painter.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(QPointF(10, 5.5), QPointF(10, 11));
    Painter.drawPoint(QPointF(10, 14.2));
}
