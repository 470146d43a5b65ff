// Distances of the end plate's bolt table, EN.
#include "../ErrBmp/EndPlateSketch.h"

VEDO_PICTURE("VedoBmp/1760", 200, 150)
{
    using namespace endplate;
    DrawPlate(Painter, Size, TPlateDim::None, true);
}
