// Family button of the angles.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/771", 20, 20)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::Angle, 100, 100, 16, 16, 0});
}
