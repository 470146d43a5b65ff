// The bar's bolts on a channel web, EN 1993-1-8 marks.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/405", 150, 100)
{
    using namespace pekoralsketch;
    LegBolts(Painter, Size, TLeg::Channel, true, 2);
}
