// The page tile behind the whole report: an almost white paper with faint diagonal lines
// whose period divides the tile, so that the tiles join without a seam.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/1269", 64, 64)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xFC, 0xFC, 0xF8));
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(QPen(QColor(0xF3, 0xF3, 0xEC), 1));
    for (int Start = -64; Start < 64; Start += 16)
        Painter.drawLine(QPoint(Start, 64), QPoint(Start + 64, 0));
}
