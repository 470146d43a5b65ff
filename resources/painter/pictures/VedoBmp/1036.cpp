// The joint of the fin plate to beam web on a channel girder, web outside with a T beam: bolts, EN dimensions.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1036", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelOut, TBeam::T, TElement::Plate, TShow::Bolts, TCode::EC3);
}
