// The member-table icon of the T sections cut from I sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/525", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::T, 100, 90, 7.5, 11.3, 7.5});
}
