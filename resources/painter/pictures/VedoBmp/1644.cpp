// The distribution factors under tension for the rupture of the bolts: the rows they belong to, a row above the upper flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1644", 140, 110)
{
    rigid::DrawFactors(Painter, Size, true, false, true, false);
}
