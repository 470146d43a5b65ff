// A splice joint with one plate.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1230", 120, 80)
{
    sketch::Background(Painter, Size);
    platejoint::DrawSide(Painter, QRectF(10, 10, Size.width() - 20, Size.height() - 20), false, false, true);
}
