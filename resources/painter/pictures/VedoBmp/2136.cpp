// The column web of a welded rigid joint with a lower bracket: where its stiffeners go.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/2136", 150, 130)
{
    rigid::DrawColumnWeb(Painter, Size, true, false, true);
}
