// The joint of the girder stiffener to beam web on an I/H girder with an I/H beam: the bolts in the stiffener, EN 1993-1-8 marks.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/356", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::Stiffener, TShow::Bolts, TCode::EC3);
}
