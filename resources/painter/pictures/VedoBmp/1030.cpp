// Beam joint of the angles of a T beam on an I girder: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1030", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::Girder, joint::TBeam::T, joint::TElement::TwoAngles, joint::TView::Welds, joint::TJoint::Beam, joint::TWeld::Fillet});
}
