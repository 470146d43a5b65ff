// The slope of the right beam of a bolted joint, beside the angle edit.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1545", 50, 40)
{
    beamjoint::DrawAngle(Painter, Size, beamjoint::RightBeam, false);
}
