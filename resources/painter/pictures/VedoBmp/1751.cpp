// The bolts of the end plate of an I or H beam, PN-90 names (a, a1).
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1751", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::Plate, TShow::Bolts, TCode::PN90);
}
