// Type-list icon of the user's angles.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/657", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::Angle, 100, 100, 12, 12, 0});
}
