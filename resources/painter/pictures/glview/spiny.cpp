// The spin button about Y: a circular arrow around the axis drawn in its colour.
#include "Painter.h"

VEDO_PICTURE("glview/spiny", 24, 24)
{
    Painter.setPen(QPen(QColor(0,128,0), 2));
    Painter.drawLine(QPointF(12, 2), QPointF(12, 22));
    Painter.setPen(QPen(QColor(60, 60, 60), 2));
    Painter.setBrush(Qt::NoBrush);
    const QRectF Ring(3, 8, 18, 8);
    Painter.drawArc(Ring, 200 * 16, 300 * 16);
    // The arrow head at the end of the arc.
    QPainterPath Head;
    Head.moveTo(3.5, 14.5);
    Head.lineTo(1, 10);
    Head.lineTo(7, 11.5);
    Head.closeSubpath();
    Painter.setBrush(QColor(60, 60, 60));
    Painter.drawPath(Head);
    Painter.setPen(QPen(QColor(0,128,0), 1));
    Painter.setBrush(QColor(0,128,0));
    Painter.drawEllipse(QPointF(12, 2), 1.5, 1.5);
}
