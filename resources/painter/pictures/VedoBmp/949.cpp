// The first kind of hole in the hole-type list: a long slotted hole, parallel to the load,
// with the bolt shank in it and the load arrow.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/949", 90, 35)
{
    const QColor Plate(0xB8, 0xC4, 0xD0);
    const QColor Edge(0x30, 0x3A, 0x48);
    const QColor Shank(0x60, 0x60, 0x68);
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    Painter.setPen(QPen(Edge, 1));
    Painter.setBrush(Plate);
    Painter.drawRect(QRectF(2, 2, 66, 31));
    Painter.setBrush(Qt::white);
    Painter.drawRoundedRect(QRectF(10, 9, 50, 17), 8.5, 8.5);
    Painter.setBrush(Shank);
    Painter.drawEllipse(QPointF(35, 17.5), 7, 7);
    // The load along the slot.
    Painter.setPen(QPen(Edge, 1.5));
    Painter.drawLine(QPointF(72, 17.5), QPointF(87, 17.5));
    Painter.drawLine(QPointF(87, 17.5), QPointF(82, 13.5));
    Painter.drawLine(QPointF(87, 17.5), QPointF(82, 21.5));
}
