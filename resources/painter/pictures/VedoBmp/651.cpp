// Type-list icon of the I sections with sloped flanges.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/651", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 200, 90, 7.5, 11.3, 7.5});
}
