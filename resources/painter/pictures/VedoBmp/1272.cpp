// The haunch brackets at the upper flanges of a symmetric joint, both beams' alike.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1272", 200, 110)
{
    beamjoint::DrawBothSides(Painter, Size, [](QPainter& P, QSize S) { rigid::DrawBracket(P, S, true); });
}
