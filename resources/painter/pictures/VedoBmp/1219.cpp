// The splice joint: a cover plate lapped on the joined element and bolted.
#include "PlateJointSketch.h"

VEDO_PICTURE("VedoBmp/1219", 120, 80)
{
    platejoint::DrawJointIcon(Painter, Size, false);
}
