// End plate on a column flange: outer bolts too close to the flange edge.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3131", 200, 150)
{
    using namespace endplate;
    DrawOnColumn(Painter, Size, false, TColumnDim::Edge);
}
