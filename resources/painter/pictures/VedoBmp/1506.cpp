// The report's title picture of the welded beam-to-beam joint.
#include "BeamBeamReportSketch.h"

VEDO_PICTURE("VedoBmp/1506", 140, 110)
{
    beambeamreport::DrawTitle(Painter, Size, true);
}
