// Type-list icon of the welded I sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/653", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 200, 200, 10, 20, 0});
}
