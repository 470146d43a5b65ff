// The column web of a welded rigid joint: where its stiffeners go.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/2134", 150, 130)
{
    rigid::DrawColumnWeb(Painter, Size, true, false, false);
}
