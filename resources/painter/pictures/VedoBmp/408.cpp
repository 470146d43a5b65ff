// The bar's welds on an angle leg: l1, l2 and the cross weld.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/408", 150, 100)
{
    using namespace pekoralsketch;
    LegWelds(Painter, Size, TLeg::Angle);
}
