// The slope of both beams of a symmetric bolted joint, beside the angle edit.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1547", 50, 40)
{
    beamjoint::DrawAngle(Painter, Size, beamjoint::BothBeams, false);
}
