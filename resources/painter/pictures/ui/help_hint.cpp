// The picture at the left of every hint: a question mark on a yellow note.
#include "Painter.h"

VEDO_PICTURE("ui/help_hint", 14, 15)
{
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(QColor(0x80, 0x60, 0x00));
    Painter.setBrush(QColor(0xFF, 0xE8, 0x60));
    Painter.drawRect(QRect(0, 0, Size.width() - 1, Size.height() - 2));
    Painter.setRenderHint(QPainter::Antialiasing, true);
    painter::DrawQuestionMark(Painter, QRectF(2, 1.5, 10, 11), QColor(0x10, 0x3C, 0x8C));
}
