// The column web of a bolted rigid joint: where its stiffeners go.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/2130", 150, 130)
{
    rigid::DrawColumnWeb(Painter, Size, false, false, false);
}
