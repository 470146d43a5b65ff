// The joint of the web angles to beam web on an I/H girder with an I/H or channel beam: bolts.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/239", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::AnglesToBeam, TShow::Bolts, TCode::PN90);
}
