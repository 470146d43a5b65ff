// The characteristic loads of both members of the splice, PN-90 report.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/628", 140, 110)
{
    splice::DrawLoads(Painter, Size, false);
}
