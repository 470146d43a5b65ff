// The member-table icon of the unequal angles.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/513", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::Angle, 150, 100, 10, 10, 12});
}
