// The fillet welds of a beam and its flange elements (a bracket at the upper flange, a bracket at the lower one) to its plate in a beam-to-beam joint.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1573", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, false, rigid::Bracket, rigid::Bracket, false);
}
