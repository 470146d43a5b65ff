// End plate: bolts too close to the beam web.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3056", 200, 150)
{
    using namespace endplate;
    DrawPlate(Painter, Size, TPlateDim::Web);
}
