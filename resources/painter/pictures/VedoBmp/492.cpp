// The member-table icon of the HEC heavy column sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/492", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 320, 300, 16, 28, 27});
}
