// The verdict of the title table when a check failed: a large cross in a red ring.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/644", 48, 48)
{
    Painter.setPen(QPen(QColor(0xB0, 0x10, 0x10), 3));
    Painter.setBrush(QColor(0xFA, 0xDC, 0xDC));
    Painter.drawEllipse(QRectF(3, 3, 42, 42));
    Painter.setPen(QPen(QColor(0xD0, 0x18, 0x18), 5, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(QPointF(16, 16), QPointF(32, 32));
    Painter.drawLine(QPointF(32, 16), QPointF(16, 32));
}
