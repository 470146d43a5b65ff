// The design loads of both beams of the bolted beam-to-beam joint.
#include "BeamBeamReportSketch.h"

VEDO_PICTURE("VedoBmp/1551", 140, 110)
{
    beambeamreport::DrawLoads(Painter, Size, false, false);
}
