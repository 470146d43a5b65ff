// Girder web: grip of the bolts through the beam web and two plates.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/892", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"tp", "twb", "tp"});
}
