// The distribution factors under tension for the rupture of the bolts: the rows they belong to.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1646", 140, 110)
{
    rigid::DrawFactors(Painter, Size, true, false, false, false);
}
