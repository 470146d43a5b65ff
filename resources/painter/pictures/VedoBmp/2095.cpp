// The bolted joint at the column web, seen from above, as an item of the joint-kind list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2095", 29, 29)
{
    rigid::DrawTopView(Painter, Size, false, true);
}
