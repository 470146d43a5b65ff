// End plate on a column flange: bolts too close to the column web.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3132", 200, 150)
{
    using namespace endplate;
    DrawOnColumn(Painter, Size, false, TColumnDim::Web);
}
