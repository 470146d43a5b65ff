// The haunch bracket at the upper flange of the left beam: length, height, chamfer and its flange (the right beam's picture mirrored).
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1270", 140, 110)
{
    beamjoint::DrawMirrored(Painter, Size, [](QPainter& P, QSize S) { rigid::DrawBracket(P, S, true); });
}
