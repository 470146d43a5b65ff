// The web welds of the end plate to a tee beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1756", 160, 140)
{
    using namespace girdersketch;
    DrawJoint(Painter, Size, TGirder::I, TBeam::T, TElement::Plate, TShow::Welds, TCode::PN90);
}
