// The About picture of the beam-to-column program: a column, a beam with an end plate
// bolted to the column flange, in side view.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/436", 172, 232)
{
    const QColor Steel(0xB8, 0xC4, 0xD0);
    const QColor Edge(0x30, 0x3A, 0x48);
    const QColor Plate(0x7C, 0x9C, 0xC0);
    const QColor Bolt(0x40, 0x40, 0x40);
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xF4, 0xF6, 0xF8));
    Painter.setPen(QPen(Edge, 1.2));

    // The column: web between two flanges, over the whole height.
    Painter.setBrush(Steel);
    Painter.drawRect(QRectF(18, 6, 44, 220));
    Painter.setBrush(Steel.darker(115));
    Painter.drawRect(QRectF(18, 6, 7, 220));
    Painter.drawRect(QRectF(55, 6, 7, 220));

    // The beam with its flanges, running off to the right.
    Painter.setBrush(Steel);
    Painter.drawRect(QRectF(70, 84, 100, 64));
    Painter.setBrush(Steel.darker(115));
    Painter.drawRect(QRectF(70, 84, 100, 7));
    Painter.drawRect(QRectF(70, 141, 100, 7));

    // The end plate, welded to the beam end and bolted to the column flange.
    Painter.setBrush(Plate);
    Painter.drawRect(QRectF(62, 68, 8, 96));
    Painter.setPen(QPen(Edge, 2));
    Painter.drawLine(QPointF(71, 92), QPointF(76, 87));
    Painter.drawLine(QPointF(71, 140), QPointF(76, 145));

    // Four bolts through plate and flange: shank, head and nut.
    Painter.setPen(QPen(Edge, 1));
    for (const qreal Y : {76.0, 100.0, 132.0, 156.0})
    {
        Painter.setBrush(Bolt.lighter(160));
        Painter.drawRect(QRectF(51, Y - 2.5, 24, 5));
        Painter.setBrush(Bolt);
        Painter.drawRect(QRectF(48, Y - 5, 4, 10));
        Painter.drawRect(QRectF(74, Y - 5, 4, 10));
    }

    // Ground line under the column.
    Painter.setPen(QPen(Edge, 2));
    Painter.drawLine(QPointF(6, 227), QPointF(74, 227));
}
