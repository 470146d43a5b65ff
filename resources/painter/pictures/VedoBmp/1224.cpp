// The front joint's weld: a butt weld.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1224", 180, 110)
{
    sketch::Background(Painter, Size);
    platejoint::DrawSide(Painter, QRectF(10, 10, Size.width() - 20, Size.height() - 20), true, false, false, true);
}
