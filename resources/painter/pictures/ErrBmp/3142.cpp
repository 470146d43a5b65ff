// End plate on a column flange, EN: bolts too close to the column web.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3142", 200, 150)
{
    using namespace endplate;
    DrawOnColumn(Painter, Size, false, TColumnDim::Web, true);
}
