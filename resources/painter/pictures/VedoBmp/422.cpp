// Position 1 of an angle on the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/422", 48, 40)
{
    using namespace pekoralsketch;
    AnglePosition(Painter, Size, false, 0);
}
