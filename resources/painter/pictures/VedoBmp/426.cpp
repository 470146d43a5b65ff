// Position 1 of a double angle on the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/426", 48, 40)
{
    using namespace pekoralsketch;
    AnglePosition(Painter, Size, true, 0);
}
