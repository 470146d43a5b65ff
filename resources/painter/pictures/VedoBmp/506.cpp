// The member-table icon of the double equal angles.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/506", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::DoubleAngle, 100, 100, 10, 10, 12});
}
