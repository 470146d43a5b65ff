// The member-table icon of the welded HEA sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/484", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 290, 300, 8.5, 14, 0});
}
