// The section table picture of a rectangular hollow section of the user, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/450", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::RectangularTube, 220, 150, 14, 14, 0});
}
