// The welds of a bolted rigid joint with butt welds: a flange stiffener at the upper beam flange, no element at the lower one.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1162", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, true, rigid::Stiffener, rigid::None);
}
