// The bar's welds on a channel web.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/409", 150, 100)
{
    using namespace pekoralsketch;
    LegWelds(Painter, Size, TLeg::Channel);
}
