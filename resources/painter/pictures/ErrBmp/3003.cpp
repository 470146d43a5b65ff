// Plate joint: throat of the welded splice above its maximum.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3003", 200, 150)
{
    errbmp::DrawLapWeld(Painter, Size, true);
}
