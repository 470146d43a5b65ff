// Type-list icon of the channels with sloped flanges.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/654", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::Channel, 200, 75, 8.5, 11.5, 11.5});
}
