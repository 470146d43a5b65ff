// The loads dialog of the splice, PN-90: design: the forces of both members.
#include "MendritSketch.h"

VEDO_PICTURE("VedoBmp/583", 225, 96)
{
    mendritsketch::DrawLoads(Painter, Size, "d");
}
