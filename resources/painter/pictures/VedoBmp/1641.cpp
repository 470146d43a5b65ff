// The distribution factors under tension for the opening of the contact: the rows they belong to, a row below the lower flange.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1641", 140, 110)
{
    rigid::DrawFactors(Painter, Size, true, true, false, true);
}
