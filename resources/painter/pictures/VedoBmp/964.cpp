// A channel girder with its flanges towards the beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/964", 60, 40)
{
    using namespace girdersketch;
    DrawChannelPosition(Painter, Size, true);
}
