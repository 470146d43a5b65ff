// Girder web: grip of the bolts through the beam web and the plate.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/893", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"twb", "tp"});
}
