// The glyph of the slip-coefficient button: two plates, one on the other, pulled apart by
// opposed arrows.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/947", 24, 24)
{
    const QColor Edge(0x30, 0x3A, 0x48);
    const QColor Arrow(0xC0, 0x20, 0x20);
    Painter.setPen(QPen(Edge, 1));
    Painter.setBrush(QColor(0xB8, 0xC4, 0xD0));
    Painter.drawRect(QRectF(2.5, 7.5, 17, 4));
    Painter.setBrush(QColor(0x7C, 0x9C, 0xC0));
    Painter.drawRect(QRectF(4.5, 11.5, 17, 4));

    // The upper plate pulled to the left, the lower one to the right.
    Painter.setPen(QPen(Arrow, 1.5));
    Painter.setBrush(Arrow);
    Painter.drawLine(QPointF(14, 4), QPointF(4, 4));
    Painter.drawPolygon(QPolygonF({QPointF(1, 4), QPointF(5, 1.5), QPointF(5, 6.5)}));
    Painter.drawLine(QPointF(10, 19.5), QPointF(20, 19.5));
    Painter.drawPolygon(QPolygonF({QPointF(23, 19.5), QPointF(19, 17), QPointF(19, 22)}));
}
