// The loads dialog of the splice, EN 1993-1-8: design: the forces of both members.
#include "MendritSketch.h"

VEDO_PICTURE("VedoBmp/585", 225, 96)
{
    mendritsketch::DrawLoads(Painter, Size, "Ed");
}
