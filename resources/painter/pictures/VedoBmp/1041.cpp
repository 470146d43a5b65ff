// The joint of the fin plate to beam web on a channel girder, web outside with an I/H or channel beam: bolts, EN dimensions.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1041", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelOut, TBeam::I, TElement::Plate, TShow::Bolts, TCode::EC3);
}
