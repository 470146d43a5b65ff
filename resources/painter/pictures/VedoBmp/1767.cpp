// An I beam at its level against a channel girder turned outward.
#include "GirderJointSketch.h"

VEDO_PICTURE("VedoBmp/1767", 90, 80)
{
    using namespace girdersketch;
    DrawBeamOnGirder(Painter, Size, TGirder::ChannelOut, TBeam::I, false);
}
