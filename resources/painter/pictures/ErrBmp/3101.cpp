// End plate on an I girder: first bolt row too close to the upper girder flange.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3101", 200, 150)
{
    using namespace endplate;
    DrawOnGirder(Painter, Size, TGirder::I, TGirderDim::A11);
}
