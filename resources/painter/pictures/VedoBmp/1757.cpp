// The web and flange welds of the end plate to an I or H beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1757", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::Plate, TShow::Welds, TCode::PN90);
    // The flange welds along the beam's flanges at the plate.
    Painter.setPen(QPen(WeldInk, 3));
    const qreal X = Size.width() * 0.40, L = Size.width() * 0.14;
    Painter.drawLine(QPointF(X, Size.height() * 0.17), QPointF(X + L, Size.height() * 0.17));
    Painter.drawLine(QPointF(X, Size.height() * 0.64), QPointF(X + L, Size.height() * 0.64));
}
