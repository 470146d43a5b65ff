// The loads dialog, PN-90, beam on the column web: characteristic forces.
#include "Painter.h"
#include "LoadsSketch.h"

VEDO_PICTURE("VedoBmp/580", 220, 88)
{
    loadsketch::DrawLoads(Painter, Size, true, false);
}
