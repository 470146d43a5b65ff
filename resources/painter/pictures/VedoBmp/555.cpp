// The loads dialog of the truss-bar program, PN-90:
// design force on a bar of channel or double channel.
#include "Painter.h"
#include "BarLoadsSketch.h"

VEDO_PICTURE("VedoBmp/555", 140, 110)
{
    barloadsketch::DrawLoads(Painter, Size, sketch::TKind::Channel, false, true);
}
