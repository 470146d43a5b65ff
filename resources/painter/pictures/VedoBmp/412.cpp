// The gusset plate l x h with its corner cuts c1 to c4.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/412", 150, 120)
{
    using namespace pekoralsketch;
    GussetCuts(Painter, Size);
}
