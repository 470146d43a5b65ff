// End plate on a column flange, EN: outer bolts too close to the flange edge.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3141", 200, 150)
{
    using namespace endplate;
    DrawOnColumn(Painter, Size, false, TColumnDim::Edge, true);
}
