// The member-table icon of the T sections cut from wide I sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/526", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::T, 100, 100, 8, 12, 8});
}
