// The design loads of both beams of the beam-to-beam joint, EN 1993-1-8 report.
#include "BeamBeamReportSketch.h"

VEDO_PICTURE("VedoBmp/637", 140, 110)
{
    beambeamreport::DrawLoads(Painter, Size, false, false);
}
