// Support joint of one angle of a channel beam on a column flange: welds.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1065", 140, 110)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::Channel, joint::TElement::OneAngle, joint::TView::Welds, joint::TJoint::Support, joint::TWeld::Fillet});
}
