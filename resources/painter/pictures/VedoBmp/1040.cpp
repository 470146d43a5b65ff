// The joint of the girder stiffener to beam web on a channel girder, web inside with an I/H or channel beam: bolts, EN dimensions.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1040", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::I, TElement::Stiffener, TShow::Bolts, TCode::EC3);
}
