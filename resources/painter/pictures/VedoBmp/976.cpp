// The element-list icon of the web angles on a channel girder, web inside with a T beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/976", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::T, TElement::AnglesToBeam, TShow::Bolts, TCode::PN90);
}
