// The welds of a welded rigid joint with fillet welds: no element at the upper beam flange, a flange stiffener at the lower one.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1154", 140, 110)
{
    rigid::DrawWelds(Painter, Size, true, false, rigid::None, rigid::Stiffener);
}
