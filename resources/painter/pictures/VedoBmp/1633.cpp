// The distribution factors under bending for the rupture of the bolts: the rows they belong to, a row below the lower flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1633", 140, 110)
{
    rigid::DrawFactors(Painter, Size, false, false, false, true);
}
