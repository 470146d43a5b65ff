// End plate: first bolt row too close to the upper plate edge.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3051", 200, 150)
{
    using namespace endplate;
    DrawPlate(Painter, Size, TPlateDim::A1);
}
