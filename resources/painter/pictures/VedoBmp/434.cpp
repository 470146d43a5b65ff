// The About picture of the truss-bar program: a double-angle bar bolted to a gusset plate that
// is welded to an angle chord, in the plane of the truss.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/434", 172, 232)
{
    const QColor Steel(0xB8, 0xC4, 0xD0);
    const QColor Edge(0x30, 0x3A, 0x48);
    const QColor Plate(0xE0, 0xC0, 0x78);
    const QColor Bolt(0x40, 0x40, 0x40);
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xF4, 0xF6, 0xF8));
    Painter.setPen(QPen(Edge, 1.2));

    // The chord along the bottom: the angle's vertical leg and its heel.
    Painter.setBrush(Steel);
    Painter.drawRect(QRectF(8, 176, 156, 14));
    Painter.setBrush(Steel.darker(115));
    Painter.drawRect(QRectF(8, 190, 156, 6));

    // The gusset plate with its top corners cut, welded to the chord.
    Painter.setBrush(Plate);
    Painter.drawPolygon(QPolygonF{QPointF(30, 176), QPointF(30, 120), QPointF(70, 70), QPointF(128, 70),
                                  QPointF(142, 96), QPointF(142, 176)});
    Painter.setPen(QPen(Edge, 2.4));
    Painter.drawLine(QPointF(31, 175), QPointF(141, 175));

    // The bar rising to the upper right, its axis and three bolts through it.
    Painter.setPen(QPen(Edge, 1.2));
    Painter.setBrush(Steel);
    Painter.save();
    Painter.translate(86, 140);
    Painter.rotate(-55);
    Painter.drawRect(QRectF(-10, -13, 130, 26));
    Painter.setBrush(Steel.darker(115));
    Painter.drawRect(QRectF(-10, 7, 130, 6));
    Painter.setPen(QPen(QColor(0xA0, 0x30, 0x30), 0.8, Qt::DashDotLine));
    Painter.drawLine(QPointF(-20, 0), QPointF(130, 0));
    Painter.setPen(QPen(Edge, 1));
    Painter.setBrush(Bolt);
    for (const qreal X : {6.0, 28.0, 50.0})
        Painter.drawEllipse(QPointF(X, -1), 4.5, 4.5);
    Painter.restore();
}
