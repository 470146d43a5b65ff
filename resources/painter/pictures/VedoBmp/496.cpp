// The member-table icon of the welded IPBS sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/496", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 500, 250, 10, 20, 0});
}
