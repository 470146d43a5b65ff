// Type-list icon of the rolled angles.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/656", 16, 16)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::Angle, 100, 100, 12, 12, 12});
}
