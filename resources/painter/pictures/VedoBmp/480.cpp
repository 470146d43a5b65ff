// The member-table icon of the the heavier IPE sections (R, O, V) and the JIS sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/480", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 270, 136, 7.5, 12.2, 15});
}
