// The bar's bolts on a turned angle leg, PN-90 marks.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/406", 150, 100)
{
    using namespace pekoralsketch;
    LegBolts(Painter, Size, TLeg::AngleTurned, false);
}
