// The distribution factors under bending for the opening of the contact: the rows they belong to.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1638", 140, 110)
{
    rigid::DrawFactors(Painter, Size, false, true, false, false);
}
