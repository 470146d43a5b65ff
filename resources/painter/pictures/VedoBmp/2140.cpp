// The joint of the girder stiffener to beam web on a channel girder, web inside with a T beam: welds.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/2140", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::T, TElement::Stiffener, TShow::Welds, TCode::PN90);
}
