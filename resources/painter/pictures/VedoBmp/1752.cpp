// The bolts of the end plate, EN 1993-1-8 names (p1, e1).
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1752", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::Plate, TShow::Bolts, TCode::EC3);
}
