// The section table picture of a T section, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/452", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::T, 150, 150, 14, 20, 16});
}
