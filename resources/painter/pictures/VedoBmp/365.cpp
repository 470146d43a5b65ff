// The splice: two beams end to end with the gap s, the web and the flange cover plates.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/365", 200, 120)
{
    using namespace splicesketch;
    Elevation(Painter, Size);
}
