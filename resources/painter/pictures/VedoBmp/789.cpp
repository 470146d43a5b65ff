// The glyph of the languages: two overlapping speech bubbles.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/789", 20, 20)
{
    Painter.setPen(QPen(QColor(0x20, 0x40, 0x80), 1));
    Painter.setBrush(QColor(0xC8, 0xD8, 0xF8));
    Painter.drawRoundedRect(QRectF(1.5, 2.5, 11, 8), 2, 2);
    Painter.setBrush(QColor(0xF8, 0xE0, 0xA0));
    Painter.drawRoundedRect(QRectF(7.5, 8.5, 11, 8), 2, 2);
    Painter.drawPolygon(QPolygonF{QPointF(14, 16.5), QPointF(16, 19), QPointF(16.5, 16.5)});
}
