// The section table picture of a rolled rectangular hollow section, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/449", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::RectangularTube, 220, 150, 14, 14, 28});
}
