// Type-list icon of the square hollow sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/658", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::RectangularTube, 100, 100, 10, 10, 10});
}
