// The distribution factors under bending for the rupture of the bolts: the rows they belong to.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1634", 140, 110)
{
    rigid::DrawFactors(Painter, Size, false, false, false, false);
}
