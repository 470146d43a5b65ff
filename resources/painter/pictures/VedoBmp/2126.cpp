// The beam of a bolted joint at a column flange, seen from above, beside the column-position choice.
#include "RigidItemSketch.h"

VEDO_PICTURE("VedoBmp/2126", 30, 44)
{
    rigid::DrawTopView(Painter, Size, false, false);
}
