// The gusset plate fillet-welded to a double angle chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/759", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::DoubleAngle, false, TJoint::Fillet, 0);
}
