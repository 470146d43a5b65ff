// A flat-plate chord under the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/730", 110, 70)
{
    using namespace pekoralsketch;
    FlatChord(Painter, Size);
}
