// A channel bar's section.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/430", 48, 40)
{
    using namespace pekoralsketch;
    sketch::DrawIcon(Painter, Size, Typical(TKind::Channel));
}
