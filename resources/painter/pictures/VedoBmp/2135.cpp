// The column web of a welded rigid joint with an upper bracket: where its stiffeners go.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/2135", 150, 130)
{
    rigid::DrawColumnWeb(Painter, Size, true, true, false);
}
