// The gusset plate butt-welded to an I chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/750", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::I, false, TJoint::Butt, 0);
}
