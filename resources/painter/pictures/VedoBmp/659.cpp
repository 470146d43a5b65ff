// Type-list icon of the rectangular hollow sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/659", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::RectangularTube, 200, 100, 10, 10, 10});
}
