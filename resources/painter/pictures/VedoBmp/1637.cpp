// The distribution factors under bending for the opening of the contact: the rows they belong to, a row below the lower flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1637", 140, 110)
{
    rigid::DrawFactors(Painter, Size, false, true, false, true);
}
