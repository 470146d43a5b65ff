// The column web of a bolted rigid joint with an upper bracket: where its stiffeners go.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/2131", 150, 130)
{
    rigid::DrawColumnWeb(Painter, Size, false, true, false);
}
