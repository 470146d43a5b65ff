// No geometry message: a connection in elevation with a green tick, every condition met.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/100", 200, 110)
{
    errbmp::Background(Painter, Size);
    // A plate with two bolts, faint: the connection that was checked.
    Painter.setPen(QPen(errbmp::Edge, 1));
    Painter.setBrush(errbmp::Steel);
    Painter.drawRect(QRectF(24, 18, 60, 74));
    Painter.setBrush(errbmp::SteelDark);
    Painter.drawEllipse(QPointF(54, 38), 7, 7);
    Painter.drawEllipse(QPointF(54, 72), 7, 7);
    // The tick in a green disc.
    Painter.setPen(QPen(QColor(0x1E, 0x7A, 0x32), 2));
    Painter.setBrush(QColor(0x34, 0xA8, 0x53));
    Painter.drawEllipse(QPointF(140, 55), 34, 34);
    QPainterPath Tick;
    Tick.moveTo(122, 56);
    Tick.lineTo(135, 70);
    Tick.lineTo(160, 40);
    Painter.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(Tick);
}
