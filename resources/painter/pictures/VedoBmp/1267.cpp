// The upper flange plate's offset d_pu on a channel flange.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1267", 100, 80)
{
    using namespace splicesketch;
    FlangeOffset(Painter, Size, true);
}
