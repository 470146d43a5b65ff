// The glyph of the Help buttons: a white question mark in a blue circle.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/646", 20, 20)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xF0, 0xF0, 0xF0));
    Painter.setPen(QPen(QColor(0x10, 0x3C, 0x8C), 1));
    Painter.setBrush(QColor(0x2A, 0x6A, 0xD0));
    Painter.drawEllipse(QRectF(1, 1, 18, 18));
    painter::DrawQuestionMark(Painter, QRectF(4, 3, 12, 14), Qt::white);
}
