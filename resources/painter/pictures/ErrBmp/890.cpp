// Girder web: grip of the bolts through the girder web and the angle.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/890", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"twg", "tfa"});
}
