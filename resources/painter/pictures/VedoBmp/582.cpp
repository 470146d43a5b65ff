// The loads dialog, EN 1993-1-8, beam on the column web: characteristic forces.
#include "Painter.h"
#include "LoadsSketch.h"

VEDO_PICTURE("VedoBmp/582", 220, 88)
{
    loadsketch::DrawLoads(Painter, Size, true, false);
}
