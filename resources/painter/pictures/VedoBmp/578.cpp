// The loads dialog, EN 1993-1-8, beam on the column flange: characteristic forces.
#include "Painter.h"
#include "LoadsSketch.h"

VEDO_PICTURE("VedoBmp/578", 220, 88)
{
    loadsketch::DrawLoads(Painter, Size, false, false);
}
