// The distribution factors under tension for the opening of the contact: the rows they belong to, a row above the upper flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1640", 140, 110)
{
    rigid::DrawFactors(Painter, Size, true, true, true, false);
}
