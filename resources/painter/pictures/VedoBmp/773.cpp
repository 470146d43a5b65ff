// Family button of the rectangular hollow sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/773", 20, 20)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::RectangularTube, 160, 100, 14, 14, 0});
}
