// The joint of the fin plate to beam web on a channel girder, web outside with a T beam: welds.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1053", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelOut, TBeam::T, TElement::Plate, TShow::Welds, TCode::PN90);
}
