// The gusset plate bolted to an angle chord, PN-90 marks.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/763", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::Angle, false, TJoint::Bolts, 0);
}
