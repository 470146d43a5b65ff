// The section table picture of a rolled angle, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/443", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::Angle, 120, 120, 16, 16, 14});
}
