// The beam of a welded joint at a column flange, seen from above, beside the column-position choice.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2128", 30, 44)
{
    rigid::DrawTopView(Painter, Size, true, false);
}
