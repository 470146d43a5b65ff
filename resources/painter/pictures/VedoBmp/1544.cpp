// The slope of the left beam of a welded joint that is not symmetric, beside the angle edit.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1544", 50, 40)
{
    beamjoint::DrawAngle(Painter, Size, beamjoint::LeftBeam, true);
}
