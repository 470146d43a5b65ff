// The beam of a bolted joint at the column web, seen from above, beside the column-position choice.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2127", 30, 44)
{
    rigid::DrawTopView(Painter, Size, false, true);
}
