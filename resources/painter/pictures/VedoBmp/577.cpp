// The loads dialog, EN 1993-1-8, beam on the column flange: design forces.
#include "Painter.h"
#include "LoadsSketch.h"

VEDO_PICTURE("VedoBmp/577", 220, 88)
{
    loadsketch::DrawLoads(Painter, Size, false, true);
}
