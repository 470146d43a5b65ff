// The joint of the web angles to girder on an I/H girder with an I/H or channel beam: welds.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/358", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::AnglesToGirder, TShow::Welds, TCode::PN90);
}
