// The joint of the fin plate to beam web on a channel girder, web inside with a T beam: bolts, EN dimensions.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1037", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::T, TElement::Plate, TShow::Bolts, TCode::EC3);
}
