// The loads dialog of the splice, EN 1993-1-8: characteristic: the forces of both members.
#include "MendritSketch.h"

VEDO_PICTURE("VedoBmp/586", 225, 96)
{
    mendritsketch::DrawLoads(Painter, Size, "k");
}
