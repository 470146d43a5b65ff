// The member-table icon of the HD column sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/490", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 360, 370, 12.3, 19.8, 20});
}
