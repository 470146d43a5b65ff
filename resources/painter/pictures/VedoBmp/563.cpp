// The loads dialog of the truss-bar program, PN-90:
// design force on a bar of rectangular or round hollow section.
#include "Painter.h"
#include "BarLoadsSketch.h"

VEDO_PICTURE("VedoBmp/563", 140, 110)
{
    barloadsketch::DrawLoads(Painter, Size, sketch::TKind::RectangularTube, false, true);
}
