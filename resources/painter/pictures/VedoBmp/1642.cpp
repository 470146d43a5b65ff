// The distribution factors under tension for the opening of the contact: the rows they belong to.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1642", 140, 110)
{
    rigid::DrawFactors(Painter, Size, true, true, false, false);
}
