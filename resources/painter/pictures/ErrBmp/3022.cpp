// Plate joint, EN bolt rules: spacing p1 of the rows.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3022", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::A, "p1");
}
