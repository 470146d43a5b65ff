// The splice of two beams with its web and flange cover plates: the report title picture.
#include "SpliceSketch.h"

VEDO_PICTURE("VedoBmp/548", 140, 110)
{
    splicesketch::Elevation(Painter, Size);
}
