// Plate joint, PN-90 bolt rules: plate edge to the first row.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3011", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::A1, "a1");
}
