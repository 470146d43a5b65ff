// The member-table icon of the circular hollow sections.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/523", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::RoundTube, 168.3, 168.3, 8, 8, 0});
}
