// The joint of the fin plate to beam web on a channel girder, web outside with an I/H or channel beam: bolts.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/998", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelOut, TBeam::I, TElement::Plate, TShow::Bolts, TCode::PN90);
}
