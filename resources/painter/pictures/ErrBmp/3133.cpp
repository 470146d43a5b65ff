// End plate on a column flange: grip of flange and plate above 5 d.
#include "EndPlateSketch.h"

VEDO_PICTURE("ErrBmp/3133", 200, 150)
{
    using namespace endplate;
    DrawOnColumn(Painter, Size, false, TColumnDim::Grip);
}
