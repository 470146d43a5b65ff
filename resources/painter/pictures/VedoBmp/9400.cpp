// The verdict of the title table when a check could not be computed and none failed: a
// question mark in an amber ring, neither the pass tick nor the fail cross.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/9400", 48, 48)
{
    Painter.setPen(QPen(QColor(0xB0, 0x78, 0x00), 3));
    Painter.setBrush(QColor(0xFC, 0xF0, 0xCC));
    Painter.drawEllipse(QRectF(3, 3, 42, 42));
    Painter.setPen(QPen(QColor(0xC0, 0x80, 0x00), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath Hook;
    Hook.moveTo(17, 18);
    Hook.cubicTo(17, 9, 31, 9, 31, 18);
    Hook.cubicTo(31, 24, 24, 24, 24, 30);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(Hook);
    Painter.drawPoint(QPointF(24, 37));
}
