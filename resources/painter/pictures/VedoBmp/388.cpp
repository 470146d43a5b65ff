// The mark of a passed check row: a white tick in a green disc.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/388", 20, 20)
{
    Painter.setPen(QPen(QColor(0x10, 0x70, 0x20), 1));
    Painter.setBrush(QColor(0x20, 0xB0, 0x40));
    Painter.drawEllipse(QRectF(1, 1, 18, 18));
    Painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.drawPolyline(QPolygonF{QPointF(5.5, 10.5), QPointF(8.5, 13.5), QPointF(14.5, 6.5)});
}
