// A round hollow bar's section.
#include "PekoralSketch.h"

VEDO_PICTURE("VedoBmp/432", 48, 40)
{
    using namespace pekoralsketch;
    sketch::DrawIcon(Painter, Size, Typical(TKind::RoundTube));
}
