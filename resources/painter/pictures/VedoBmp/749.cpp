// The gusset plate fillet-welded to an I chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/749", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::I, false, TJoint::Fillet, 0);
}
