// The gusset plate fillet-welded to a rectangular hollow chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/753", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::RectangularTube, false, TJoint::Fillet, 0);
}
