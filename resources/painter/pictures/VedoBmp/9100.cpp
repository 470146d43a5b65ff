// The print preview glyph: a sheet with text lines under a magnifying glass.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/9100", 20, 20)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xF0, 0xF0, 0xF0));
    Painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    Painter.setBrush(Qt::white);
    Painter.drawRect(QRectF(2.5, 1.5, 11, 15));
    Painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    for (int Line = 0; Line < 5; ++Line)
        Painter.drawLine(QPointF(4.5, 4.5 + 2 * Line), QPointF(11.5, 4.5 + 2 * Line));
    Painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
    Painter.drawLine(QPointF(14.5, 14.5), QPointF(18.5, 18.5));
    Painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
    Painter.setBrush(QColor(0xB8, 0xDC, 0xF8));
    Painter.drawEllipse(QRectF(8.5, 8.5, 7, 7));
}
