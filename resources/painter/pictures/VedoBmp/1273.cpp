// The haunch brackets at the lower flanges of a symmetric joint, both beams' alike.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1273", 200, 110)
{
    beamjoint::DrawBothSides(Painter, Size, [](QPainter& P, QSize S) { rigid::DrawBracket(P, S, false); });
}
