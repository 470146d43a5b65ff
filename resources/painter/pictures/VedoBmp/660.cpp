// Type-list icon of the round hollow sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/660", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::RoundTube, 100, 100, 10, 10, 0});
}
