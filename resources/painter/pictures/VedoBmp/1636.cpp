// The distribution factors under bending for the opening of the contact: the rows they belong to, a row above the upper flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1636", 140, 110)
{
    rigid::DrawFactors(Painter, Size, false, true, true, false);
}
