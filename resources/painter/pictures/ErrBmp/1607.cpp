// Splice: lower flange cover plate wider than the beam flange.
#include "SketchSplice.h"

VEDO_PICTURE("ErrBmp/1607", 200, 150)
{
    errbmp::DrawFlangePlateWidth(Painter, Size, false, "hpd", "bfd");
}
