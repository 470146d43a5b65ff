// Girder web, EN messages: grip of the bolts through the girder web and the angle.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/990", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"twg", "tfa"});
}
