// Girder web, EN messages: grip of the bolts through the beam web and the stiffener.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/994", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"twb", "ts"});
}
