// The element-list icon of the girder stiffener on an I/H girder with a T beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/974", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::T, TElement::Stiffener, TShow::Bolts, TCode::PN90);
}
