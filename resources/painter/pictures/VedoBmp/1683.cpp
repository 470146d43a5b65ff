// The flange stiffeners at the upper flanges of a symmetric joint, both beams' alike.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1683", 200, 110)
{
    beamjoint::DrawBothSides(Painter, Size, [](QPainter& P, QSize S) { rigid::DrawFlangeStiffener(P, S, true); });
}
