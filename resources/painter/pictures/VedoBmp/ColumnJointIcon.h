// The application icons of the column build of the beam-plate programs: the joint seen from
// above, the column's I section on the left, the end plate against the face it is bolted to
// and the beam running off to the right. On the flange the column's depth runs towards the
// beam; on the web the beam sits between the column's flanges.
#pragma once

#include <QPainterPath>

#include "LoadsSketch.h"

namespace columnjointicon {

enum class TFace
{
    Flange,
    Web,
};

inline void Draw(QPainter& Painter, QSize Size, TFace Face)
{
    using namespace loadsketch;
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    const double W = Size.width(), H = Size.height();
    const double Mid = H / 2;
    Painter.setPen(QPen(Ink, 1));
    Painter.setBrush(Steel);

    QPainterPath Column;
    double Contact = 0;
    if (Face == TFace::Flange) {
        // The flanges across the beam axis, the web along it.
        Column.addRect(2.5, 4.5, 3, H - 9);
        Column.addRect(15.5, 4.5, 3, H - 9);
        Column.addRect(5.5, Mid - 1, 10, 2);
        Contact = 18.5;
    } else {
        // The flanges along the beam axis, the web across it; the beam between the flanges.
        Column.addRect(1.5, 2.5, 20, 3);
        Column.addRect(1.5, H - 5.5, 20, 3);
        Column.addRect(10.5, 5.5, 2, H - 11);
        Contact = 12.5;
    }
    Column.setFillRule(Qt::WindingFill);
    Painter.drawPath(Column.simplified());

    // The end plate, wider than the beam flange, and the beam's top flange.
    Painter.setBrush(QColor(0xE8, 0xC8, 0x80));
    Painter.drawRect(QRectF(Contact, Mid - 7, 2, 14));
    Painter.setBrush(Steel);
    Painter.drawRect(QRectF(Contact + 2, Mid - 5, W - Contact - 3, 10));
    // The beam web under the flange.
    Painter.setPen(QPen(Ink, 0.8, Qt::DashLine));
    Painter.drawLine(QPointF(Contact + 2, Mid), QPointF(W - 1, Mid));
}

} // namespace columnjointicon
