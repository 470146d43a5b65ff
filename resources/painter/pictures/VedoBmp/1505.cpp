// The report's title picture of the bolted beam-to-beam joint.
#include "BeamBeamReportSketch.h"

VEDO_PICTURE("VedoBmp/1505", 140, 110)
{
    beambeamreport::DrawTitle(Painter, Size, false);
}
