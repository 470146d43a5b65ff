// The gusset plate butt-welded to a round hollow chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/752", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::RoundTube, false, TJoint::Butt, 0);
}
