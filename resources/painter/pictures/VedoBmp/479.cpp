// The member-table icon of the IPE A sections: thinner web and flanges.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/479", 40, 40)
{
    sketch::DrawIcon(Painter, Size, {sketch::TKind::I, 270, 135, 5.5, 8.7, 15});
}
