// Family button of the T sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/774", 20, 20)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::T, 120, 140, 16, 20, 0});
}
