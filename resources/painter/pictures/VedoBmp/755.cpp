// The gusset plate fillet-welded to a tee chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/755", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::T, false, TJoint::Fillet, 0);
}
