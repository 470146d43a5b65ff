// The design loads of both members of the splice, EN 1993-1-8 report.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/629", 140, 110)
{
    splice::DrawLoads(Painter, Size, true);
}
