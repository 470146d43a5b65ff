// A T beam against a channel girder, web inside: its level r and the gap s.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/982", 96, 72)
{
    using namespace girdersketch;
    DrawBeamOnGirder(Painter, Size, TGirder::ChannelIn, TBeam::T, false);
}
