// Plate joint, PN-90 bolt rules: last column to the end of the element.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3016", 200, 150)
{
    errbmp::DrawLap(Painter, Size, errbmp::TLapDim::Rest, "a2");
}
