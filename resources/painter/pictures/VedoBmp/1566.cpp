// The fillet welds of a beam and its flange elements (a flange stiffener at the upper flange, no element at the lower one) to its plate in a beam-to-beam joint.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1566", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, false, rigid::Stiffener, rigid::None, false);
}
