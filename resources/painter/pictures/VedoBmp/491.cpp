// The member-table icon of the HP bearing piles: web and flanges alike.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/491", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 300, 300, 15, 15, 27});
}
