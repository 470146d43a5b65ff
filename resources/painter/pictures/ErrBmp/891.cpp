// Girder web: grip of the bolts through the beam web and the angles.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/891", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"tfa", "twb", "tfa"});
}
