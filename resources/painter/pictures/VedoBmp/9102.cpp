// The spreadsheet glyph: a green-headed grid of cells.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/9102", 20, 20)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xF0, 0xF0, 0xF0));
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.fillRect(QRect(2, 2, 16, 16), Qt::white);
    Painter.fillRect(QRect(2, 2, 16, 4), QColor(0x2E, 0x9E, 0x4A));
    Painter.setPen(QPen(QColor(0x40, 0x70, 0x50), 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(QRect(2, 2, 15, 15));
    for (int X : {7, 12})
        Painter.drawLine(X, 2, X, 17);
    for (int Y : {6, 10, 14})
        Painter.drawLine(2, Y, 17, Y);
}
