// The design loads of both members of the splice, PN-90 report.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/627", 140, 110)
{
    splice::DrawLoads(Painter, Size, true);
}
