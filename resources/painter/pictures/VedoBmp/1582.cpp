// The butt welds of a beam and its flange elements (a bracket at the upper flange, a bracket at the lower one) to its plate in a beam-to-beam joint.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1582", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, true, rigid::Bracket, rigid::Bracket, false);
}
