// The gusset plate fillet-welded to a double channel chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/762", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::DoubleChannel, false, TJoint::Fillet, 0);
}
