// The mark of a failed check row: a white cross in a red disc.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/389", 20, 20)
{
    Painter.setPen(QPen(QColor(0x90, 0x10, 0x10), 1));
    Painter.setBrush(QColor(0xE0, 0x20, 0x20));
    Painter.drawEllipse(QRectF(1, 1, 18, 18));
    Painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(QPointF(6.5, 6.5), QPointF(13.5, 13.5));
    Painter.drawLine(QPointF(13.5, 6.5), QPointF(6.5, 13.5));
}
