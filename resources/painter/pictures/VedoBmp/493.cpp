// The member-table icon of the welded I sections of the user.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/493", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 400, 200, 10, 15, 0});
}
