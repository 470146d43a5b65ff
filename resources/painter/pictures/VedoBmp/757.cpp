// The gusset plate fillet-welded to an angle chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/757", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::Angle, false, TJoint::Fillet, 0);
}
