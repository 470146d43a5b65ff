// The fin plate on an I/H or channel beam: its distance d from the beam top.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/381", 60, 80)
{
    using namespace girdersketch;
    DrawPlateDistance(Painter, Size, TBeam::I);
}
