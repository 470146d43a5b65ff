// The loads dialog of the truss-bar program, EN 1993-1-8:
// characteristic force on a bar of angle or double angle in position 0 or 2.
#include "Painter.h"
#include "BarLoadsSketch.h"

VEDO_PICTURE("VedoBmp/554", 140, 110)
{
    barloadsketch::DrawLoads(Painter, Size, sketch::TKind::DoubleAngle, false, false);
}
