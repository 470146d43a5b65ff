// The element-list icon of the web angles on an I/H girder with an I/H or channel beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/212", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::AnglesToBeam, TShow::Bolts, TCode::PN90);
}
