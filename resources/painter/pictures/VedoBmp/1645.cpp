// The distribution factors under tension for the rupture of the bolts: the rows they belong to, a row below the lower flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1645", 140, 110)
{
    rigid::DrawFactors(Painter, Size, true, false, false, true);
}
