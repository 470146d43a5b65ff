// Distances of the end plate's bolt table.
#include "../ErrBmp/EndPlateSketch.h"

VEDO_PICTURE("VedoBmp/1759", 200, 150)
{
    using namespace endplate;
    DrawPlate(Painter, Size, TPlateDim::None);
}
