// Type-list icon of the rolled I sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/652", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 200, 120, 8, 12, 12});
}
