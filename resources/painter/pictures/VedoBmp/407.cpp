// The bar's bolts on a turned angle leg, EN 1993-1-8 marks.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/407", 150, 100)
{
    using namespace pekoralsketch;
    LegBolts(Painter, Size, TLeg::AngleTurned, true);
}
