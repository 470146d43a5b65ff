// Family button of the channels.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/770", 20, 20)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::Channel, 200, 90, 12, 18, 0});
}
