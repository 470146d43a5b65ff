// The front joint: the plate welded to the end of the joined element.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1220", 120, 80)
{
    platejoint::DrawJointIcon(Painter, Size, true);
}
