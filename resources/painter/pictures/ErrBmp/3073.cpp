// End plate, EN: last bolt row too close to the lower plate edge.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3073", 200, 150)
{
    using namespace endplate;
    DrawPlate(Painter, Size, TPlateDim::A12, true);
}
