// A double channel bar's section.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/431", 48, 40)
{
    using namespace pekoralsketch;
    sketch::DrawIcon(Painter, Size, Typical(TKind::DoubleChannel));
}
