// End plate on a column web: outer bolts too close to the column flanges.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3161", 200, 150)
{
    using namespace endplate;
    DrawOnColumn(Painter, Size, true, TColumnDim::Flanges);
}
