// The joint of the fin plate to beam web on a channel girder, web inside with a T beam: bolts.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1050", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::T, TElement::Plate, TShow::Bolts, TCode::PN90);
}
