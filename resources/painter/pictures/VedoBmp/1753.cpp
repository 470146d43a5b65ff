// The bolts of the end plate of a tee beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1753", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::T, TElement::Plate, TShow::Bolts, TCode::PN90);
}
