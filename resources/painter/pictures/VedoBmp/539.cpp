// The member-table icon of the T sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/539", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::T, 135, 135, 6.6, 10.2, 15});
}
