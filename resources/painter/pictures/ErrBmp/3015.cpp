// Plate joint, PN-90 bolt rules: column spacing.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3015", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::A3, "a3");
}
