// The element-list icon of the web angles on a channel girder, web inside with an I/H or channel beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/966", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::I, TElement::AnglesToBeam, TShow::Bolts, TCode::PN90);
}
