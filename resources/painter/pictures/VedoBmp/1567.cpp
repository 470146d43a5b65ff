// The fillet welds of a beam and its flange elements (no element at the upper flange, a flange stiffener at the lower one) to its plate in a beam-to-beam joint.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1567", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, false, rigid::None, rigid::Stiffener, false);
}
