// The glyph of the hole-coefficient button: a plate with a round and a slotted hole.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/946", 24, 24)
{
    const QColor Edge(0x30, 0x3A, 0x48);
    Painter.setPen(QPen(Edge, 1));
    Painter.setBrush(QColor(0xB8, 0xC4, 0xD0));
    Painter.drawRect(QRectF(1.5, 3.5, 21, 17));
    // The holes show the white behind the plate.
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(QRectF(3.5, 8, 7, 7));
    Painter.drawRoundedRect(QRectF(12.5, 8, 8, 7), 3.5, 3.5);
}
