// The loads dialog of the truss-bar program, EN 1993-1-8:
// design force on a bar of angle or double angle in position 1 or 3.
#include "Painter.h"
#include "BarLoadsSketch.h"

VEDO_PICTURE("VedoBmp/561", 140, 110)
{
    barloadsketch::DrawLoads(Painter, Size, sketch::TKind::DoubleAngle, true, true);
}
