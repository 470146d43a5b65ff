// The hole coefficient's picture: a bolt shank in its hole, seen along the axis, with the
// clearance between them marked by a dimension.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/948", 120, 40)
{
    const QColor Plate(0xB8, 0xC4, 0xD0);
    const QColor Edge(0x30, 0x3A, 0x48);
    const QColor Shank(0x60, 0x60, 0x68);
    const QColor Dimension(0xC0, 0x20, 0x20);
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);

    // The plate with the hole.
    Painter.setPen(QPen(Edge, 1));
    Painter.setBrush(Plate);
    Painter.drawRect(QRectF(2, 2, 56, 36));
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(QPointF(30, 20), 14, 14);
    // The shank, touching the hole on its left, so the clearance shows on the right.
    Painter.setBrush(Shank);
    Painter.drawEllipse(QPointF(27, 20), 11, 11);

    // The clearance: two ticks and a dimension line between shank and hole edge.
    Painter.setPen(QPen(Dimension, 1));
    Painter.drawLine(QPointF(38, 20), QPointF(44, 20));
    Painter.drawLine(QPointF(38, 16), QPointF(38, 24));
    Painter.drawLine(QPointF(44, 16), QPointF(44, 24));
    Painter.drawLine(QPointF(44, 20), QPointF(70, 20));

    // A small legend mark: d0 - d, drawn from strokes so no font is needed.
    Painter.setPen(QPen(Edge, 1.4));
    Painter.drawEllipse(QPointF(80, 20), 5, 5);
    Painter.drawLine(QPointF(85, 13), QPointF(85, 25));
    Painter.drawLine(QPointF(92, 20), QPointF(100, 20));
    Painter.drawEllipse(QPointF(110, 20), 5, 5);
    Painter.drawLine(QPointF(115, 13), QPointF(115, 25));
}
