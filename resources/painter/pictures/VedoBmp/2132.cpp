// The column web of a bolted rigid joint with a lower bracket: where its stiffeners go.
#include "RigidJointSketch.h"

VEDO_PICTURE("VedoBmp/2132", 150, 130)
{
    rigid::DrawColumnWeb(Painter, Size, false, false, true);
}
