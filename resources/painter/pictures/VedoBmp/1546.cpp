// The slope of the right beam of a welded joint, beside the angle edit.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1546", 50, 40)
{
    beamjoint::DrawAngle(Painter, Size, beamjoint::RightBeam, true);
}
