// The welded splice in side view.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1223", 220, 120)
{
    sketch::Background(Painter, Size);
    platejoint::DrawSide(Painter, QRectF(10, 10, Size.width() - 20, Size.height() - 20), false, false, false);
}
