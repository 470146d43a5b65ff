// The element-list icon of the fin plate on a channel girder, web outside with a T beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/978", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelOut, TBeam::T, TElement::Plate, TShow::Bolts, TCode::PN90);
}
