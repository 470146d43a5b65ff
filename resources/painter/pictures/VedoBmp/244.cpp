// The joint of the cut girder stiffener to beam web on an I/H girder with an I/H or channel beam: bolts.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/244", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::StiffenerCut, TShow::Bolts, TCode::PN90);
}
