// End plate on a column web: grip of column web and plate above 5 d.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3162", 200, 150)
{
    using namespace endplate;
    DrawOnColumn(Painter, Size, true, TColumnDim::Grip);
}
