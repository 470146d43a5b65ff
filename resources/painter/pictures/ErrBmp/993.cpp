// Girder web, EN messages: grip of the bolts through the beam web and the plate.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/993", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"twb", "tp"});
}
