// The glyph of the help contents: a closed book with a question mark.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/792", 20, 20)
{
    Painter.setPen(QPen(QColor(0x40, 0x20, 0x10), 1));
    Painter.setBrush(QColor(0xA0, 0x30, 0x20));
    Painter.drawRect(QRectF(3.5, 1.5, 13, 17));
    Painter.setBrush(QColor(0xF0, 0xE8, 0xD8));
    Painter.drawRect(QRectF(14.5, 2.5, 2, 15));
    painter::DrawQuestionMark(Painter, QRectF(5.5, 4, 8, 11), Qt::white);
}
