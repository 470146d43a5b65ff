// One angle leg in elevation with its column of bolts: the end distances along the leg and the
// edge distance across it, PN-90 marks.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/351", 100, 110)
{
    sketch::Background(Painter, Size);
    const QRectF Leg(30, 14, 40, 82);
    joint::Box(Painter, Leg, joint::ElementFill, 1);
    const double X = Leg.left() + 20;
    const double Rows[] = {Leg.top() + 12, Leg.center().y(), Leg.bottom() - 12};
    for (double Y : Rows)
        joint::Bolt(Painter, QPointF(X, Y), 2.6);
    // The distances from the top of the leg and from its edge.
    joint::DimensionLine(Painter, QPointF(Leg.left() - 6, Leg.top()), QPointF(Leg.left() - 6, Rows[0]));
    joint::DimensionLine(Painter, QPointF(Leg.left() - 6, Rows[0]), QPointF(Leg.left() - 6, Rows[1]));
    joint::DimensionLine(Painter, QPointF(Leg.left(), Leg.top() - 6), QPointF(X, Leg.top() - 6));
}
