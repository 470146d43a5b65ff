// The joint of the fin plate to beam web on an I/H girder with a T beam: bolts, EN dimensions.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1016", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::T, TElement::Plate, TShow::Bolts, TCode::EC3);
}
