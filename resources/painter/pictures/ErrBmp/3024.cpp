// Plate joint, EN bolt rules: edge distance e2 of the first column.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3024", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::A2, "e2");
}
