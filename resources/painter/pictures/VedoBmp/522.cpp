// The member-table icon of the rectangular hollow sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/522", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::RectangularTube, 250, 150, 8, 8, 16});
}
