// The design loads of both beams of the welded beam-to-beam joint.
#include "BeamBeamReportSketch.h"

VEDO_PICTURE("VedoBmp/1559", 140, 110)
{
    beambeamreport::DrawLoads(Painter, Size, true, false);
}
