// End plate on an I girder, EN: last bolt row too close to the lower girder flange.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3112", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::I, TGirderDim::A12, true);
}
