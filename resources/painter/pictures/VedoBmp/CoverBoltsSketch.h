// The bolts of a cover plate in plan on the beam flange: the plate runs from the support face
// past the beam end along the flange, with two rows of bolts either side of the beam web. One
// picture marks the bolt distances in the flange (from the beam end and from the flange edge),
// the other those in the plate (from both plate ends and from its edge).
#pragma once

#include "JointSketch.h"

namespace coverbolts {

// InPlate: the distances in the plate, else in the flange; Pn90: the marks on the top and the
// left, else on the bottom and the right.
inline void Draw(QPainter& Painter, QSize Size, bool InPlate, bool Pn90)
{
    sketch::Background(Painter, Size);
    Painter.save();
    Painter.scale(Size.width() / 100.0, Size.height() / 80.0);
    const double SupportFace = 8, BeamEnd = 16;
    const QRectF Flange(BeamEnd, 20, 78, 40);
    const QRectF Plate(SupportFace, 28, 68, 24);
    joint::Box(Painter, QRectF(2, 6, SupportFace - 2, 68), joint::SupportFill, 0.8);
    joint::Box(Painter, Flange, joint::BeamFill, 0.6);
    joint::Box(Painter, Plate, joint::ElementFill, 1);
    const double Columns[] = {Plate.right() - 40, Plate.right() - 26, Plate.right() - 12};
    const double Rows[] = {Plate.top() + 6, Plate.bottom() - 6};
    for (double X : Columns)
        for (double Y : Rows)
            joint::Bolt(Painter, QPointF(X, Y), 2);
    const double Above = Flange.top() - 5, Below = Flange.bottom() + 5;
    if (InPlate) {
        const double Y = Pn90 ? Above : Below;
        joint::DimensionLine(Painter, QPointF(Plate.left(), Y), QPointF(Columns[0], Y));
        joint::DimensionLine(Painter, QPointF(Columns[2], Y), QPointF(Plate.right(), Y));
        const double X = Pn90 ? Plate.left() + 4 : Plate.right() + 5;
        if (Pn90)
            joint::DimensionLine(Painter, QPointF(X, Plate.top()), QPointF(X, Rows[0]));
        else
            joint::DimensionLine(Painter, QPointF(X, Rows[1]), QPointF(X, Plate.bottom()));
    } else {
        const double Y = Pn90 ? Above : Below;
        joint::DimensionLine(Painter, QPointF(BeamEnd, Y), QPointF(Columns[0], Y));
        const double X = Flange.right() - 6;
        if (Pn90)
            joint::DimensionLine(Painter, QPointF(X, Flange.top()), QPointF(X, Rows[0]));
        else
            joint::DimensionLine(Painter, QPointF(X, Rows[1]), QPointF(X, Flange.bottom()));
    }
    Painter.restore();
}

} // namespace coverbolts
