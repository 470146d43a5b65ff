// The element-list icon of the fin plate on an I/H girder with an I/H or channel beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/211", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::Plate, TShow::Bolts, TCode::PN90);
}
