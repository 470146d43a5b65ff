// Family button of the double channels.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/780", 20, 20)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::DoubleChannel, 200, 70, 12, 18, 0});
}
