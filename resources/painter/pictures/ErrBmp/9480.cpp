// End plate on a channel girder turned outward: grip of channel web and plate above 5 d.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/9480", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::ChannelOut, TGirderDim::Grip);
}
