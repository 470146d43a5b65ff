// The flange stiffener at the upper flange of the left beam: length, height and chamfer (the right beam's picture mirrored).
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1679", 140, 110)
{
    beamjoint::DrawMirrored(Painter, Size, [](QPainter& P, QSize S) { rigid::DrawFlangeStiffener(P, S, true); });
}
