// The section table picture of a rolled channel, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/445", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::Channel, 220, 90, 12, 18, 14});
}
