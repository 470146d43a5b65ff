// An I/H or channel beam against an I/H girder: its level r and the gap s.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/374", 96, 72)
{
    using namespace girdersketch;
    DrawBeamOnGirder(Painter, Size, TGirder::I, TBeam::I, false);
}
