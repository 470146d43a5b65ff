// The second kind of hole in the hole-type list: an oversize round hole and a short slotted
// hole, each with its bolt shank.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/950", 90, 35)
{
    const QColor Plate(0xB8, 0xC4, 0xD0);
    const QColor Edge(0x30, 0x3A, 0x48);
    const QColor Shank(0x60, 0x60, 0x68);
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    Painter.setPen(QPen(Edge, 1));
    Painter.setBrush(Plate);
    Painter.drawRect(QRectF(2, 2, 86, 31));
    // Oversize round hole.
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(QPointF(24, 17.5), 11, 11);
    Painter.setBrush(Shank);
    Painter.drawEllipse(QPointF(24, 17.5), 7, 7);
    // Short slotted hole.
    Painter.setBrush(Qt::white);
    Painter.drawRoundedRect(QRectF(48, 9, 30, 17), 8.5, 8.5);
    Painter.setBrush(Shank);
    Painter.drawEllipse(QPointF(63, 17.5), 7, 7);
}
