// End plate on a channel girder turned outward, EN: last bolt row too close to the lower flange.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3114", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::ChannelOut, TGirderDim::A12, true);
}
