// Girder web, EN messages: grip of the bolts through the beam web and two plates.
#include "SketchEN.h"

VEDO_PICTURE("ErrBmp/992", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"tp", "twb", "tp"});
}
