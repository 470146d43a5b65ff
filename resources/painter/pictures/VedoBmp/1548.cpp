// The slope of both beams of a symmetric welded joint, beside the angle edit.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1548", 50, 40)
{
    beamjoint::DrawAngle(Painter, Size, beamjoint::BothBeams, true);
}
