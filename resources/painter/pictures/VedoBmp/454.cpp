// The section table picture of a double angle of the user, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/454", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::DoubleAngle, 120, 100, 16, 16, 0});
}
