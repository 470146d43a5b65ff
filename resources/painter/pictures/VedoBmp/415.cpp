// The gusset plate's bolts in the chord, EN 1993-1-8 marks.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/415", 150, 100)
{
    using namespace pekoralsketch;
    ChordJoint(Painter, Size, TKind::Angle, false, TJoint::Bolts, 0, true);
}
