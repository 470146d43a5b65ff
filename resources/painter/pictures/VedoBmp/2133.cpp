// The column web of a bolted rigid joint with an upper bracket with a lower bracket: where its stiffeners go.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/2133", 150, 130)
{
    rigid::DrawColumnWeb(Painter, Size, false, true, true);
}
