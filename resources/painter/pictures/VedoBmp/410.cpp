// A hollow bar welded to the gusset plate.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/410", 150, 100)
{
    using namespace pekoralsketch;
    HollowWelds(Painter, Size);
}
