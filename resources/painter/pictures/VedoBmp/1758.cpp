// The web and flange welds of the end plate to a tee beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1758", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::T, TElement::Plate, TShow::Welds, TCode::PN90);
    // The flange welds along the beam's flanges at the plate.
    Painter.setPen(QPen(WeldInk, 3));
    const qreal X = Size.width() * 0.40, L = Size.width() * 0.14;
    Painter.drawLine(QPointF(X, Size.height() * 0.17), QPointF(X + L, Size.height() * 0.17));
}
