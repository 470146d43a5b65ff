// The member-table icon of the double unequal angles.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/514", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::DoubleAngle, 150, 100, 10, 10, 12});
}
