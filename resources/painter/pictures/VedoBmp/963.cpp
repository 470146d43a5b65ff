// A channel girder with its web towards the beam.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/963", 60, 40)
{
    using namespace girdersketch;
    DrawChannelPosition(Painter, Size, false);
}
