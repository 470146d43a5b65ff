// Plate joint: fewer than two bolts in a bolted splice.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3001", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::Count, "n < 2");
}
