// The loads dialog of the splice, PN-90: characteristic: the forces of both members.
#include "MendritSketch.h"

VEDO_PICTURE("VedoBmp/584", 225, 96)
{
    mendritsketch::DrawLoads(Painter, Size, "k");
}
