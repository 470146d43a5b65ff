// The verdict of the title table when every check passed: a large tick in a green ring.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/643", 48, 48)
{
    Painter.setPen(QPen(QColor(0x10, 0x80, 0x28), 3));
    Painter.setBrush(QColor(0xDC, 0xF4, 0xE0));
    Painter.drawEllipse(QRectF(3, 3, 42, 42));
    Painter.setPen(QPen(QColor(0x10, 0x90, 0x30), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.drawPolyline(QPolygonF{QPointF(13, 25), QPointF(21, 33), QPointF(35, 16)});
}
