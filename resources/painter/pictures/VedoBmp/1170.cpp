// The welds of a welded rigid joint with butt welds: no element at the upper beam flange, no element at the lower one.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1170", 140, 110)
{
    rigid::DrawWelds(Painter, Size, true, true, rigid::None, rigid::None);
}
