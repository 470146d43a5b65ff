// Distances of the bolts in the web of a channel girder turned outward.
#include "../ErrBmp/EndPlateSketch.h"

VEDO_PICTURE("VedoBmp/1763", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::ChannelOut, TGirderDim::None);
}
