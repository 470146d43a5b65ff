// The element-list icon of the fin plate on a channel girder, web inside with a T beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/975", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::T, TElement::Plate, TShow::Bolts, TCode::PN90);
}
