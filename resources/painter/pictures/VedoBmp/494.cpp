// The member-table icon of the welded wide IKS sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/494", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 400, 200, 8, 16, 0});
}
