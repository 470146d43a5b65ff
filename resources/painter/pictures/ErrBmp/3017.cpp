// Plate joint, PN-90 bolt rules: grip of one plate and the element above 5d.
#include "PlateJointSketch.h"

VEDO_PICTURE("ErrBmp/3017", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"tp", "t2"});
}
