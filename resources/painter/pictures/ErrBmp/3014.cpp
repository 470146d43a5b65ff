// Plate joint, PN-90 bolt rules: plate end to the first column.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3014", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::A2, "a2");
}
