// The bolts of the end plate of a tee beam, EN 1993-1-8 names.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1754", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::T, TElement::Plate, TShow::Bolts, TCode::EC3);
}
