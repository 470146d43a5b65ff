// The section table picture of a circular hollow section, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/451", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::RoundTube, 160, 160, 16, 16, 0});
}
