// End plate on an I girder: last bolt row too close to the lower girder flange.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3102", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::I, TGirderDim::A12);
}
