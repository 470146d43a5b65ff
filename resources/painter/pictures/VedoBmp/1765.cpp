// An I beam at the level r below the top of an I girder.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1765", 90, 80)
{
    using namespace girdersketch;
    DrawBeamOnGirder(Painter, Size, TGirder::I, TBeam::I, false);
}
