// The bar's bolts on an angle leg, EN 1993-1-8 marks.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/404", 150, 100)
{
    using namespace pekoralsketch;
    LegBolts(Painter, Size, TLeg::Angle, true);
}
