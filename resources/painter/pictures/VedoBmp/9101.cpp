// The word-processor glyph: a text page with a blue "W" band.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/9101", 20, 20)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xF0, 0xF0, 0xF0));
    QPainterPath Page;
    Page.moveTo(4.5, 1.5);
    Page.lineTo(12.5, 1.5);
    Page.lineTo(16.5, 5.5);
    Page.lineTo(16.5, 18.5);
    Page.lineTo(4.5, 18.5);
    Page.closeSubpath();
    Painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    Painter.setBrush(Qt::white);
    Painter.drawPath(Page);
    Painter.drawLine(QPointF(12.5, 1.5), QPointF(12.5, 5.5));
    Painter.drawLine(QPointF(12.5, 5.5), QPointF(16.5, 5.5));
    Painter.setPen(QPen(QColor(0x1E, 0x5A, 0xC8), 1));
    for (int Line = 0; Line < 5; ++Line)
        Painter.drawLine(QPointF(6.5, 8.5 + 2 * Line), QPointF(Line == 4 ? 11.5 : 14.5, 8.5 + 2 * Line));
}
