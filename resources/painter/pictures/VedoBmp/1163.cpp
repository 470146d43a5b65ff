// The welds of a bolted rigid joint with butt welds: no element at the upper beam flange, a flange stiffener at the lower one.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1163", 140, 110)
{
    rigid::DrawWelds(Painter, Size, false, true, rigid::None, rigid::Stiffener);
}
