// The bar's bolts on an angle leg, PN-90 marks.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/402", 150, 100)
{
    using namespace pekoralsketch;
    LegBolts(Painter, Size, TLeg::Angle, false);
}
