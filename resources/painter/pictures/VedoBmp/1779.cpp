// Distances of the bolts in the column flange.
#include "../ErrBmp/EndPlateSketch.h"

VEDO_PICTURE("VedoBmp/1779", 200, 150)
{
    using namespace endplate;
    DrawOnColumn(Painter, Size, false, TColumnDim::None);
}
