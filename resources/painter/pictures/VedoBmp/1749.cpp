// The end plate on an I or H beam: its distances from the beam's top and bottom.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1749", 120, 140)
{
    using namespace girdersketch;
    DrawPlateDistance(Painter, Size, TBeam::I);
}
