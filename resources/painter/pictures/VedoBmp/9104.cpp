// The PDF glyph: a page with a red band across its lower half.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/9104", 20, 20)
{
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xF0, 0xF0, 0xF0));
    QPainterPath Page;
    Page.moveTo(4.5, 1.5);
    Page.lineTo(12.5, 1.5);
    Page.lineTo(16.5, 5.5);
    Page.lineTo(16.5, 18.5);
    Page.lineTo(4.5, 18.5);
    Page.closeSubpath();
    Painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    Painter.setBrush(Qt::white);
    Painter.drawPath(Page);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.fillRect(QRect(2, 10, 16, 6), QColor(0xD0, 0x20, 0x20));
    // "P" drawn from strokes: a stem and a bow, white on the band.
    Painter.setPen(QPen(Qt::white, 1));
    Painter.drawLine(5, 11, 5, 14);
    Painter.drawLine(5, 11, 7, 11);
    Painter.drawLine(7, 11, 7, 12);
    Painter.drawLine(5, 12, 7, 12);
    // "D"
    Painter.drawLine(9, 11, 9, 14);
    Painter.drawLine(9, 11, 10, 11);
    Painter.drawLine(9, 14, 10, 14);
    Painter.drawLine(11, 12, 11, 13);
    // "F"
    Painter.drawLine(13, 11, 13, 14);
    Painter.drawLine(13, 11, 15, 11);
    Painter.drawLine(13, 12, 14, 12);
}
