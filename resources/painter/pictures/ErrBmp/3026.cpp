// Plate joint, EN bolt rules: last column to the end of the element.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3026", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::Rest, "e2");
}
