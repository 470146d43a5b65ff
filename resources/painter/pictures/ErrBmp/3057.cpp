// End plate: first bolt row too close to the upper beam flange.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3057", 200, 150)
{
    using namespace endplate;
    DrawPlate(Painter, Size, TPlateDim::UpperFlange);
}
