// The butt welds of a beam and its flange elements (a flange stiffener at the upper flange, no element at the lower one) to its plate in a beam-to-beam joint.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1575", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, true, rigid::Stiffener, rigid::None, false);
}
