// The element-list icon of the girder stiffener on an I/H girder with an I/H or channel beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/213", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::Stiffener, TShow::Bolts, TCode::PN90);
}
