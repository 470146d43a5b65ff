// The bar's bolts on a channel web, PN-90 marks.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/403", 150, 100)
{
    using namespace pekoralsketch;
    LegBolts(Painter, Size, TLeg::Channel, false, 2);
}
