// The loads dialog of the truss-bar program, PN-90:
// characteristic force on a bar of rectangular or round hollow section.
#include "Painter.h"
#include "BarLoadsSketch.h"

VEDO_PICTURE("VedoBmp/564", 140, 110)
{
    barloadsketch::DrawLoads(Painter, Size, sketch::TKind::RectangularTube, false, false);
}
