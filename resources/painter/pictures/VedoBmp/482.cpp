// The member-table icon of the welded HEB sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/482", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 300, 300, 11, 19, 0});
}
