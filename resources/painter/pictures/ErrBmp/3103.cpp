// End plate on a channel girder turned outward: first bolt row too close to the upper flange.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3103", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::ChannelOut, TGirderDim::A11);
}
