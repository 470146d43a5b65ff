// The characteristic loads of both beams of the bolted beam-to-beam joint.
#include "BeamBeamReportSketch.h"

VEDO_PICTURE("VedoBmp/1552", 140, 110)
{
    beambeamreport::DrawLoads(Painter, Size, false, true);
}
