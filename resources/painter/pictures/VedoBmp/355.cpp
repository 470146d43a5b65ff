// The joint of the girder stiffener to beam web on an I/H girder with an I/H beam: the bolts in the stiffener, PN-90 marks.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/355", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::Stiffener, TShow::Bolts, TCode::PN90);
}
