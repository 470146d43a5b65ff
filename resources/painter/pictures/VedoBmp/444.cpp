// The section table picture of an angle of the user, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/444", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::Angle, 120, 120, 16, 16, 0});
}
