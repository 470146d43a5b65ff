// Plate joint, EN bolt rules: last row to the other plate edge.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3023", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::A12, "e12");
}
