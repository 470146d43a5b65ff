// The bolted beam-to-beam joint, two end plates bolted together, as an item of the joint-kind list.
#include "BeamToBeamItemSketch.h"

VEDO_PICTURE("VedoBmp/1503", 29, 29)
{
    beamjoint::DrawKind(Painter, Size, false);
}
