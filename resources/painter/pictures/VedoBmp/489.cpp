// The member-table icon of the HE wide-flange sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/489", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 260, 260, 10, 17.5, 24});
}
