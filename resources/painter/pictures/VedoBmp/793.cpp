// The glyph of the skins: a window whose left half is light and right half dark.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/793", 20, 20)
{
    Painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    Painter.setBrush(QColor(0xE8, 0xE8, 0xE8));
    Painter.drawRect(QRectF(1.5, 2.5, 17, 15));
    Painter.setBrush(QColor(0x38, 0x40, 0x50));
    Painter.drawRect(QRectF(10, 2.5, 8.5, 15));
    Painter.setBrush(QColor(0x30, 0x60, 0xC0));
    Painter.drawRect(QRectF(1.5, 2.5, 17, 3));
}
