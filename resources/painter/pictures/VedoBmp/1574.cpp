// The butt welds of a beam and its flange elements (no element at the upper flange, no element at the lower one) to its plate in a beam-to-beam joint.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1574", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, true, rigid::None, rigid::None, false);
}
