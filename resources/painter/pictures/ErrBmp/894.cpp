// Girder web: grip of the bolts through the beam web and the stiffener.
#include "Sketch.h"

VEDO_PICTURE("ErrBmp/894", 200, 150)
{
    errbmp::DrawGrip(Painter, Size, {"twb", "ts"});
}
