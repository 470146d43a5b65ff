// The section table picture of a double channel of the user, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/456", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::DoubleChannel, 220, 80, 12, 18, 0});
}
