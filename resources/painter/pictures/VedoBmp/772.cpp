// Family button of the round hollow sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/772", 20, 20)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::RoundTube, 100, 100, 14, 14, 0});
}
