// List icon: FinPlate, a T beam on a column flange.
#include "JointSketch.h"

VEDO_PICTURE("VedoBmp/1054", 33, 33)
{
    joint::Draw(Painter, Size, {joint::TSupport::ColumnFlange, joint::TBeam::T, joint::TElement::FinPlate, joint::TView::Icon, joint::TJoint::Support, joint::TWeld::Fillet});
}
