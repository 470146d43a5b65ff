// Plate joint, PN-90 bolt rules: grip of two plates and the element above 5d.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3018", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"tp", "t2", "tp"});
}
