// The loads dialog, PN-90, beam on the column web: design forces.
#include "Painter.h"
#include "LoadsSketch.h"

VEDO_PICTURE("VedoBmp/579", 220, 88)
{
    loadsketch::DrawLoads(Painter, Size, true, true);
}
