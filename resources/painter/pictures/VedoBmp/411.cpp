// The bar's welds on a turned angle leg.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/411", 150, 100)
{
    using namespace pekoralsketch;
    LegWelds(Painter, Size, TLeg::AngleTurned);
}
