// The office-suite glyph: a page with a globe, the web layout the suite opens the report in.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/9103", 20, 20)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xF0, 0xF0, 0xF0));
    Painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    Painter.setBrush(Qt::white);
    Painter.drawRect(QRectF(1.5, 1.5, 12, 16));
    Painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    for (int Line = 0; Line < 3; ++Line)
        Painter.drawLine(QPointF(3.5, 4.5 + 2 * Line), QPointF(11.5, 4.5 + 2 * Line));
    const QRectF Globe(8.5, 8.5, 10, 10);
    Painter.setPen(QPen(QColor(0x14, 0x5A, 0x8C), 1));
    Painter.setBrush(QColor(0x4C, 0xA8, 0xE8));
    Painter.drawEllipse(Globe);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(QRectF(11.5, 8.5, 4, 10));
    Painter.drawLine(QPointF(8.5, 13.5), QPointF(18.5, 13.5));
}
