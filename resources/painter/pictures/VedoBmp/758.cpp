// The gusset plate fillet-welded to a turned angle chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/758", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::Angle, false, TJoint::Fillet, 1);
}
