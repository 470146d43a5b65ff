// The joint of the web angles to girder on an I/H girder with an I/H or channel beam: bolts, EN dimensions.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/277", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::AnglesToGirder, TShow::Bolts, TCode::EC3);
}
