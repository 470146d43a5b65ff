// Support joint of two angles of a T beam on an I girder: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1023", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::Girder, joint::TBeam::T, joint::TElement::TwoAngles, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
