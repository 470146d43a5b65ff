// The slope of the left beam of a bolted joint that is not symmetric, beside the angle edit.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1543", 50, 40)
{
    beamjoint::DrawAngle(Painter, Size, beamjoint::LeftBeam, false);
}
