// Distances of the bolts in the web of a channel girder turned outward, EN.
#include "../ErrBmp/EndPlateSketch.h"

VEDO_PICTURE("VedoBmp/1764", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::ChannelOut, TGirderDim::None, true);
}
