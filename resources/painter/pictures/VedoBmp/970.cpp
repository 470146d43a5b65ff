// An I/H or channel beam against a channel girder, web inside: its level r and the gap s.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/970", 96, 72)
{
    using namespace girdersketch;
    DrawBeamOnGirder(Painter, Size, TGirder::ChannelIn, TBeam::I, false);
}
