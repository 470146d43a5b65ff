// End plate: last bolt row too close to the lower beam flange.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3058", 200, 150)
{
    using namespace endplate;
    DrawPlate(Painter, Size, TPlateDim::LowerFlange);
}
