// List icon: TwoAngles, a T beam on a column flange.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1055", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::T, joint::TElement::TwoAngles, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
