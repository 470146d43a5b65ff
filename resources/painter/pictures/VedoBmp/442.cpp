// The section table picture of a welded I or H section, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/442", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::I, 270, 150, 12, 20, 0});
}
