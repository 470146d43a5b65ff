// Family button of the I and H sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/769", 20, 20)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 200, 160, 12, 20, 0});
}
