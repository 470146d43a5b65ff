// The member-table icon of the welded HEM sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/487", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 340, 310, 21, 39, 0});
}
