// The girder stiffener: thickness t, length l and edge distance c.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/385", 110, 150)
{
    using namespace girdersketch;
    DrawStiffenerDimensions(Painter, Size);
}
