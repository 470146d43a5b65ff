// The member-table icon of the HEAA sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/485", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 283, 300, 7.5, 10.5, 27});
}
