// The element-list icon of the girder stiffener on a channel girder, web inside with an I/H or channel beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/967", 29, 27)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::ChannelIn, TBeam::I, TElement::Stiffener, TShow::Bolts, TCode::PN90);
}
