// The loads dialog of the truss-bar program, EN 1993-1-8:
// characteristic force on a bar of rectangular or round hollow section.
#include "Painter.h"
#include "BarLoadsSketch.h"

VEDO_PICTURE("VedoBmp/566", 140, 110)
{
    barloadsketch::DrawLoads(Painter, Size, sketch::TKind::RectangularTube, false, false);
}
