// The element-list icon of the fin plate on a channel girder, web inside with an I/H or channel beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/965", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::I, TElement::Plate, TShow::Bolts, TCode::PN90);
}
