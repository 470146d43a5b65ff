// Distances of the bolts in the column flange, EN.
#include "../ErrBmp/EndPlateSketch.h"

VEDO_PICTURE("VedoBmp/1780", 200, 150)
{
    using namespace endplate;
    DrawOnColumn(Painter, Size, false, TColumnDim::None, true);
}
