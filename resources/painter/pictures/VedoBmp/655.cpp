// Type-list icon of the parallel-flange and user channels.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/655", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::Channel, 200, 80, 8, 12, 0});
}
