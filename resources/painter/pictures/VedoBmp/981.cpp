// A T beam against a channel girder, web outside: its level r and the gap s.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/981", 96, 72)
{
    using namespace girdersketch;
    DrawBeamOnGirder(Painter, Size, TGirder::ChannelOut, TBeam::T, false);
}
