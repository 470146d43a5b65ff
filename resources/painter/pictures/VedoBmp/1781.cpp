// Distances of the bolts in the column web.
#include "../ErrBmp/EndPlateSketch.h"

VEDO_PICTURE("VedoBmp/1781", 200, 150)
{
    using namespace endplate;
    DrawOnColumn(Painter, Size, true, TColumnDim::None);
}
