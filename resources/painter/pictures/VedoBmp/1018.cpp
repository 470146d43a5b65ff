// The joint of the girder stiffener to beam web on an I/H girder with a T beam: bolts, EN dimensions.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1018", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::T, TElement::Stiffener, TShow::Bolts, TCode::EC3);
}
