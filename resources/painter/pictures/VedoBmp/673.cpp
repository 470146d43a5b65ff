// The welded joint at a column flange, seen from above, as an item of the joint-kind list.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/673", 29, 29)
{
    rigid::DrawTopView(Painter, Size, true, false);
}
