// The welded beam-to-beam joint, both beams welded to one plate, as an item of the joint-kind list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1504", 29, 29)
{
    beamjoint::DrawKind(Painter, Size, true);
}
