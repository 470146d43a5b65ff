// The fillet welds of a beam and its flange elements (a bracket at the upper flange, no element at the lower one) to its plate in a beam-to-beam joint.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1569", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, false, rigid::Bracket, rigid::None, false);
}
