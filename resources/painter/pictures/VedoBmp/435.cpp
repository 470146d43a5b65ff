// The About picture of the beam-to-girder program: a girder in section, a notched beam whose
// web is bolted to a fin plate welded to the girder web, in side view.
#include "Painter.h"

VEDO_PICTURE("VedoBmp/435", 172, 232)
{
    const QColor Steel(0xB8, 0xC4, 0xD0);
    const QColor Edge(0x30, 0x3A, 0x48);
    const QColor Plate(0x7C, 0x9C, 0xC0);
    const QColor Bolt(0x40, 0x40, 0x40);
    Painter.fillRect(QRect(QPoint(0, 0), Size), QColor(0xF4, 0xF6, 0xF8));
    Painter.setPen(QPen(Edge, 1.2));

    // The girder in section: flanges top and bottom, the web between them.
    Painter.setBrush(Steel.darker(115));
    Painter.drawRect(QRectF(10, 40, 60, 8));
    Painter.drawRect(QRectF(10, 184, 60, 8));
    Painter.setBrush(Steel);
    Painter.drawRect(QRectF(36, 48, 8, 136));

    // The beam, its top level with the girder's, its upper flange notched at the end.
    Painter.setBrush(Steel);
    Painter.drawPolygon(QPolygonF{QPointF(50, 56), QPointF(76, 56), QPointF(76, 40), QPointF(168, 40),
                                  QPointF(168, 132), QPointF(50, 132)});
    Painter.setBrush(Steel.darker(115));
    Painter.drawRect(QRectF(76, 40, 92, 7));
    Painter.drawRect(QRectF(50, 125, 118, 7));

    // The fin plate, welded to the girder web and lying on the beam web.
    Painter.setBrush(Plate);
    Painter.drawRect(QRectF(44, 62, 40, 56));
    Painter.setPen(QPen(Edge, 2));
    Painter.drawLine(QPointF(45, 62), QPointF(45, 118));

    // Two bolts through plate and beam web.
    Painter.setPen(QPen(Edge, 1));
    Painter.setBrush(Bolt);
    for (const qreal Y : {76.0, 104.0})
        Painter.drawEllipse(QPointF(68, Y), 5, 5);
}
