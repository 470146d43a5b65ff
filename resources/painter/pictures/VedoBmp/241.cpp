// The joint of the web angles to girder on an I/H girder with an I/H or channel beam: bolts.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/241", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::AnglesToGirder, TShow::Bolts, TCode::PN90);
}
