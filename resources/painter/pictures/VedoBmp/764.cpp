// The gusset plate bolted to a channel chord, PN-90 marks.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/764", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::Channel, false, TJoint::Bolts, 0);
}
