// Plate joint, PN-90 bolt rules: row spacing.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3012", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::A, "a");
}
