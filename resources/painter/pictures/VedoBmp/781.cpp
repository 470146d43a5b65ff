// Family button of the double angles.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/781", 20, 20)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::DoubleAngle, 100, 80, 16, 16, 0});
}
