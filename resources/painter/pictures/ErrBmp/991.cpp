// Girder web, EN messages: grip of the bolts through the beam web and the angles.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/991", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"tfa", "twb", "tfa"});
}
