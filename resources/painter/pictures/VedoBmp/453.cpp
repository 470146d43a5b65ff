// The section table picture of a rolled double angle, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/453", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::DoubleAngle, 120, 100, 16, 16, 14});
}
