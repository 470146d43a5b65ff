// The member-table icon of the double channels.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/501", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::DoubleChannel, 200, 75, 8.5, 11.5, 11.5});
}
