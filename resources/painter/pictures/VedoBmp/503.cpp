// The member-table icon of the double channels with parallel flanges.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/503", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::DoubleChannel, 200, 80, 6, 9.5, 10});
}
