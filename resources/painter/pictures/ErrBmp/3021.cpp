// Plate joint, EN bolt rules: end distance e1 of the first row.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3021", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::A1, "e1");
}
