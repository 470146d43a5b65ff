// A tee beam at its level against a channel girder turned inward.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1769", 90, 80)
{
    using namespace girdersketch;
    DrawBeamOnGirder(Painter, Size, TGirder::ChannelIn, TBeam::T, false);
}
