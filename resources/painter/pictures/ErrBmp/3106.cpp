// End plate on a channel girder: grip of channel web and plate above 5 d.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3106", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::ChannelIn, TGirderDim::Grip);
}
