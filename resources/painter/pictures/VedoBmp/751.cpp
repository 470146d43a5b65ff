// The gusset plate fillet-welded to a round hollow chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/751", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::RoundTube, false, TJoint::Fillet, 0);
}
