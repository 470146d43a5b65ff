// The joint of the fin plate to beam web on a channel girder, web inside with an I/H or channel beam: bolts, EN dimensions.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1044", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::I, TElement::Plate, TShow::Bolts, TCode::EC3);
}
