// One angle leg in elevation with its column of bolts: the end distances along the leg and the
// edge distance across it, EN 1993-1-8 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/352", 100, 110)
{
    sketch::Background(Painter, Size);
    const QRectF Leg(30, 14, 40, 82);
    joint::Box(Painter, Leg, joint::ElementFill, 1);
    const double X = Leg.left() + 20;
    const double Rows[] = {Leg.top() + 12, Leg.center().y(), Leg.bottom() - 12};
    for (double Y : Rows)
        joint::Bolt(Painter, QPointF(X, Y), 2.6);
    // The distances from the bottom of the leg and from its edge.
    joint::DimensionLine(Painter, QPointF(Leg.right() + 6, Rows[2]), QPointF(Leg.right() + 6, Leg.bottom()));
    joint::DimensionLine(Painter, QPointF(Leg.right() + 6, Rows[1]), QPointF(Leg.right() + 6, Rows[2]));
    joint::DimensionLine(Painter, QPointF(X, Leg.bottom() + 6), QPointF(Leg.right(), Leg.bottom() + 6));
}
