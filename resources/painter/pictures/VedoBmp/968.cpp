// The element-list icon of the fin plate on a channel girder, web outside with an I/H or channel beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/968", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelOut, TBeam::I, TElement::Plate, TShow::Bolts, TCode::PN90);
}
