// The third kind of hole in the hole-type list: a normal round hole, the shank filling it
// but for a thin clearance.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/951", 90, 35)
{
    const QColor Plate(0xB8, 0xC4, 0xD0);
    const QColor Edge(0x30, 0x3A, 0x48);
    const QColor Shank(0x60, 0x60, 0x68);
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    Painter.setPen(QPen(Edge, 1));
    Painter.setBrush(Plate);
    Painter.drawRect(QRectF(2, 2, 66, 31));
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(QPointF(35, 17.5), 8.5, 8.5);
    Painter.setBrush(Shank);
    Painter.drawEllipse(QPointF(35, 17.5), 7, 7);
}
