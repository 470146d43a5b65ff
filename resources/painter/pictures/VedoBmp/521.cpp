// The member-table icon of the square hollow sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/521", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::RectangularTube, 200, 200, 8, 8, 16});
}
