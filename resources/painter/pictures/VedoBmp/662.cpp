// Type-list icon of the T sections cut from I sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/662", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::T, 100, 135, 8, 12, 12});
}
