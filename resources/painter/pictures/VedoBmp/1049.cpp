// The joint of the fin plate to beam web on an I/H girder with a T beam: bolts.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1049", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::T, TElement::Plate, TShow::Bolts, TCode::PN90);
}
