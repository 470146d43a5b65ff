// The gusset plate butt-welded to a rectangular hollow chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/754", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::RectangularTube, false, TJoint::Butt, 0);
}
