// The gusset plate butt-welded to a flat-plate chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/417", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::Angle, true, TJoint::Butt);
}
