// The end plate on a tee beam: its distances from the beam's top and bottom.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1750", 120, 140)
{
    using namespace girdersketch;
    DrawPlateDistance(Painter, Size, TBeam::T);
}
