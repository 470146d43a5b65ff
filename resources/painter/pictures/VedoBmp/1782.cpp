// Distances of the bolts in the column web, EN.
#include "../ErrBmp/EndPlateSketch.h"

VEDO_PICTURE("VedoBmp/1782", 200, 150)
{
    using namespace endplate;
    DrawOnColumn(Painter, Size, true, TColumnDim::None, true);
}
