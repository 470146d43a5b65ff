// The report's loads picture, PN-90/B-03200, beam on the column flange: design forces.
#include "Painter.h"
#include "LoadsSketch.h"

VEDO_PICTURE("VedoBmp/619", 220, 88)
{
    loadsketch::DrawLoads(Painter, Size, false, true);
}
