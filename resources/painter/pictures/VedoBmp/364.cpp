// The joint of the girder stiffener to beam web on an I/H girder with an I/H or channel beam: welds.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/364", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::Stiffener, TShow::Welds, TCode::PN90);
}
