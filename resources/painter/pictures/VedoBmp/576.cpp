// The loads dialog, PN-90, beam on the column flange: characteristic forces.
#include "Painter.h"
#include "LoadsSketch.h"

VEDO_PICTURE("VedoBmp/576", 220, 88)
{
    loadsketch::DrawLoads(Painter, Size, false, false);
}
