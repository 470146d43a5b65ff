// The verdict of the title table of an EN 1993-1-8 check the calculation could not complete: an
// exclamation mark in a yellow ring, neither the pass tick nor the fail cross.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/9820", 48, 48)
{
    Painter.setPen(QPen(QColor(0xC8, 0xA0, 0x00), 3));
    Painter.setBrush(QColor(0xFF, 0xF4, 0xA0));
    Painter.drawEllipse(QRectF(3, 3, 42, 42));
    Painter.setPen(QPen(QColor(0x80, 0x60, 0x00), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.drawLine(QPointF(24, 12), QPointF(24, 28));
    Painter.drawPoint(QPointF(24, 37));
}
