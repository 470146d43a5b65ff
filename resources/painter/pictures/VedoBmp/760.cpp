// The gusset plate fillet-welded to a turned double angle chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/760", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::DoubleAngle, false, TJoint::Fillet, 1);
}
