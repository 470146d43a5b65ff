// The web plate's offset d_pw from the beam's top.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/401", 100, 80)
{
    using namespace splicesketch;
    WebOffset(Painter, Size);
}
