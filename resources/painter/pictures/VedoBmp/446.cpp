// The section table picture of a channel of the user, with its dimensions and centroidal axes.
#include "SectionSketch.h"

VEDO_PICTURE("VedoBmp/446", 220, 200)
{
    sketch::DrawDimensioned(Painter, Size, {sketch::TKind::Channel, 220, 90, 12, 18, 0});
}
