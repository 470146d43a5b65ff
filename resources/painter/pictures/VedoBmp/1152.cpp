// The welds of a welded rigid joint with fillet welds: no element at the upper beam flange, no element at the lower one.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1152", 140, 110)
{
    rigid::DrawWelds(Painter, Size, true, false, rigid::None, rigid::None);
}
