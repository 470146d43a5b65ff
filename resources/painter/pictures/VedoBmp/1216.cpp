// The mark of an information row: a white "i" in a blue disc.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/1216", 20, 20)
{
    Painter.setPen(QPen(QColor(0x10, 0x40, 0x90), 1));
    Painter.setBrush(QColor(0x20, 0x80, 0xE0));
    Painter.drawEllipse(QRectF(1, 1, 18, 18));
    Painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    Painter.drawPoint(QPointF(10, 5.8));
    Painter.drawLine(QPointF(10, 9.2), QPointF(10, 14.5));
}
