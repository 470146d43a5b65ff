// End plate: bolt columns too close to each other.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3055", 200, 150)
{
    using namespace endplate;
    DrawPlate(Painter, Size, TPlateDim::W1);
}
