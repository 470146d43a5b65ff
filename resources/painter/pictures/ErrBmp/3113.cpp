// End plate on a channel girder turned outward, EN: first bolt row too close to the upper flange.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3113", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::ChannelOut, TGirderDim::A11, true);
}
