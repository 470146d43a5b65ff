// The member-table icon of the BS universal beams.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/488", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 254, 146, 6.3, 10.9, 7.6});
}
