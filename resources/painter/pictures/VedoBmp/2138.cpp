// The joint of the girder stiffener to beam web on a channel girder, web inside with an I/H or channel beam: welds.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/2138", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::I, TElement::Stiffener, TShow::Welds, TCode::PN90);
}
