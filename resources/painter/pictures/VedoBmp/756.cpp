// The gusset plate butt-welded to a tee chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/756", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::T, false, TJoint::Butt, 0);
}
