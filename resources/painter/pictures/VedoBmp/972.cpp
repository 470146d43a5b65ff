// The element-list icon of the fin plate on an I/H girder with a T beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/972", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::T, TElement::Plate, TShow::Bolts, TCode::PN90);
}
