// The element-list icon of the girder stiffener on a channel girder, web inside with a T beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/977", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::T, TElement::Stiffener, TShow::Bolts, TCode::PN90);
}
