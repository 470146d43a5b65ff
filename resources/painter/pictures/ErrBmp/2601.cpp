// Beam-to-beam joint, PN-90: the end plate too thin for its bolts.
#include "BeamToBeamSketch.h"

VEDO_PICTURE("ErrBmp/2601", 200, 150)
{
    beambeam::DrawPlateThickness(Painter, Size);
}
