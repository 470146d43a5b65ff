// Splice: upper flange cover plate wider than the beam flange.
#include "SketchSplice.h"

VEDO_PICTURE("ErrBmp/1606", 200, 150)
{
    errbmp::DrawFlangePlateWidth(Painter, Size, true, "hpu", "bfu");
}
