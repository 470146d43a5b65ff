// The member-table icon of the wide I sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/477", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 200, 100, 8, 12, 8});
}
