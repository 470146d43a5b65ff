// List icon: FinPlate, a T beam on a column web.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1056", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnWeb, joint::TBeam::T, joint::TElement::FinPlate, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
