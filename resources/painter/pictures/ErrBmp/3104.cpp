// End plate on a channel girder turned outward: last bolt row too close to the lower flange.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3104", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::ChannelOut, TGirderDim::A12);
}
