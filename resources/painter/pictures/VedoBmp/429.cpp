// Position 4 of a double angle on the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/429", 48, 40)
{
    using namespace pekoralsketch;
    AnglePosition(Painter, Size, true, 3);
}
