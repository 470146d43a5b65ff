// The member-table icon of the welded HKS column sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/495", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 300, 300, 10, 20, 0});
}
