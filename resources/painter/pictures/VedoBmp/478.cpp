// The member-table icon of the IPE sections and the welded IKS sections of the same shape.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/478", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 270, 135, 6.6, 10.2, 15});
}
