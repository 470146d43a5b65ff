// The column web of a welded rigid joint with an upper bracket with a lower bracket: where its stiffeners go.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/2137", 150, 130)
{
    rigid::DrawColumnWeb(Painter, Size, true, true, true);
}
