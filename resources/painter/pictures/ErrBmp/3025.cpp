// Plate joint, EN bolt rules: spacing p2 of the columns.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3025", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::A3, "p2");
}
