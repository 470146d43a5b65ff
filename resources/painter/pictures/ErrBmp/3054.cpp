// End plate: outer bolts too close to the side edge.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3054", 200, 150)
{
    using namespace endplate;
    DrawPlate(Painter, Size, TPlateDim::A2);
}
