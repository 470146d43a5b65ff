// End plate on an I girder, EN: first bolt row too close to the upper girder flange.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3111", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::I, TGirderDim::A11, true);
}
