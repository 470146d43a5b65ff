// The welds of a welded rigid joint with fillet welds: a flange stiffener at the upper beam flange, a flange stiffener at the lower one.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/1155", 140, 110)
{
    rigid::DrawWelds(Painter, Size, true, false, rigid::Stiffener, rigid::Stiffener);
}
