// The joint of the girder stiffener to beam web on an I/H girder with a T beam: welds.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/2139", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::T, TElement::Stiffener, TShow::Welds, TCode::PN90);
}
