// The member-table icon of the equal angles.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/505", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::Angle, 100, 100, 10, 10, 12});
}
