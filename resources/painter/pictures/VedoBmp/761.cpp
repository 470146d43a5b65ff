// The gusset plate fillet-welded to a channel chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/761", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::Channel, false, TJoint::Fillet, 0);
}
