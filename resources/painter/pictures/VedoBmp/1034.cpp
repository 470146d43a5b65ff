// The joint of the fin plate to beam web on a channel girder, web outside with an I/H or channel beam: welds.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1034", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelOut, TBeam::I, TElement::Plate, TShow::Welds, TCode::PN90);
}
