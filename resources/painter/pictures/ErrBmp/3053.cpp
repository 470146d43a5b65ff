// End plate: bolt rows too close to each other.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3053", 200, 150)
{
    using namespace endplate;
    DrawPlate(Painter, Size, TPlateDim::A);
}
