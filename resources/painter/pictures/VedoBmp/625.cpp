// The report's loads picture, EN 1993-1-8, beam on the column web: design forces.
#include "Painter.h"
#include "LoadsSketch.h"

VEDO_PICTURE("VedoBmp/625", 220, 88)
{
    loadsketch::DrawLoads(Painter, Size, true, true);
}
