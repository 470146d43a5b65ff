// The joint of the fin plate to beam web on an I/H girder with an I/H or channel beam: welds.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/360", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::Plate, TShow::Welds, TCode::PN90);
}
