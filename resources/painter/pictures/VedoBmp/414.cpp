// The gusset plate bolted to a flat-plate chord.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/414", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::Angle, true, TJoint::Bolts);
}
