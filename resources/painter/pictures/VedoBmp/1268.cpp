// The lower flange plate's offset d_pd on a channel flange.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/1268", 100, 80)
{
    using namespace splicesketch;
    FlangeOffset(Painter, Size, false);
}
