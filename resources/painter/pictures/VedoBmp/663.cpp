// Type-list icon of the welded T sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/663", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::T, 150, 150, 12, 16, 0});
}
