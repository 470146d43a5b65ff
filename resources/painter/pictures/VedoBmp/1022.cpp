// Support joint of one angle of a T beam on an I girder: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1022", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::Girder, joint::TBeam::T, joint::TElement::OneAngle, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
