// The member-table icon of the channels.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/497", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::Channel, 200, 75, 8.5, 11.5, 11.5});
}
