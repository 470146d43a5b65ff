// Type-list icon of the rolled T sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/661", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::T, 100, 100, 11, 11, 11});
}
