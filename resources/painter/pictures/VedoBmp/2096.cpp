// The welded joint at the column web, seen from above, as an item of the joint-kind list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2096", 29, 29)
{
    rigid::DrawTopView(Painter, Size, true, true);
}
