// The element-list icon of the web angles on an I/H girder with a T beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/973", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::T, TElement::AnglesToBeam, TShow::Bolts, TCode::PN90);
}
