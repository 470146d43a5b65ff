// The beam of a welded joint at the column web, seen from above, beside the column-position choice.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2129", 30, 44)
{
    rigid::DrawTopView(Painter, Size, true, true);
}
