// The element-list icon of the web angles on a channel girder, web outside with a T beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/979", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelOut, TBeam::T, TElement::AnglesToBeam, TShow::Bolts, TCode::PN90);
}
