// The fin plate on a T beam: its distance d from the beam top.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/382", 60, 80)
{
    using namespace girdersketch;
    DrawPlateDistance(Painter, Size, TBeam::T);
}
