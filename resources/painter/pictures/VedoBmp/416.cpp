// The gusset plate fillet-welded to a flat-plate chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/416", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::Angle, true, TJoint::Fillet);
}
