// A rectangular hollow bar's section.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/433", 48, 40)
{
    using namespace pekoralsketch;
    sketch::DrawIcon(Painter, Size, Typical(TKind::RectangularTube));
}
