// End plate, EN: bolt columns too close to each other.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3075", 200, 150)
{
    using namespace endplate;
    DrawPlate(Painter, Size, TPlateDim::W1, true);
}
