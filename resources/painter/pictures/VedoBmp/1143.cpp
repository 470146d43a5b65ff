// The welds of a bolted rigid joint with fillet welds: no element at the upper beam flange, no element at the lower one.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1143", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, false, rigid::None, rigid::None);
}
