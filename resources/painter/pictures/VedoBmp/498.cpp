// The member-table icon of the channels with parallel flanges.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/498", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::Channel, 200, 80, 6, 9.5, 10});
}
