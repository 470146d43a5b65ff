// The loads dialog, PN-90, beam on the column flange: design forces.
#include "Painter.h"
#include "LoadsSketch.h"

VEDO_PICTURE("VedoBmp/575", 220, 88)
{
    loadsketch::DrawLoads(Painter, Size, false, true);
}
