// Plate joint: throat of the welded splice below its minimum.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3002", 200, 150)
{
    errbmp::DrawLapWeld(Painter, Size, false);
}
