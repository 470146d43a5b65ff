// List icon: TwoAngles, a T beam on a column web.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1057", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::T, joint::TElement::TwoAngles, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
