// The web welds of the end plate to an I or H beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1755", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::I, TElement::Plate, TShow::Welds, TCode::PN90);
}
