// The face of the user-bolt button: a bolt in side view in the left 32 pixels; the frame
// writes the bolt's name and diameter to the right of it.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/959", 150, 38)
{
    const QColor Edge(0x30, 0x3A, 0x48);
    const QColor Bolt(0x90, 0x98, 0xA4);
    Painter.setPen(QPen(Edge, 1));
    // Head, shank with its thread, nut.
    Painter.setBrush(Bolt.darker(130));
    Painter.drawRect(QRectF(2.5, 9.5, 6, 19));
    Painter.setBrush(Bolt);
    Painter.drawRect(QRectF(8.5, 15.5, 21, 7));
    for (qreal X = 18.5; X < 29; X += 2.5)
        Painter.drawLine(QPointF(X, 15.5), QPointF(X - 1.5, 22.5));
    Painter.setBrush(Bolt.darker(130));
    Painter.drawRect(QRectF(21.5, 11.5, 5, 15));
}
